s = 0 i = 0
for z = 1, 60000 do
  i = i + 1
  sec = (i * 97) % 7200
  d = string.format("%02d:%02d", sec // 60, sec % 60)
  p = string.find(d, ":", 1, true)
  mn = tonumber(string.sub(d, 1, p - 1))
  sc = tonumber(string.sub(d, p + 1, p + 2))
  l = #d
  s = s + mn * 60 + sc + l * 100000
end
print(s)
