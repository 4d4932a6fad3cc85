s = 0 i = 0
for r = 1, 400000 do
  i = i + 1
  v = (i * 7) % 5000
  t = string.format("%02d:%02d", v // 60, v % 60)
  p = string.find(t, ":", 1, true)
  m = string.sub(t, 1, p - 1)
  mn = tonumber(m)
  l = #t
  s = s + mn + l
end
print(s)
