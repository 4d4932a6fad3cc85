s = 0 i = 0
for r = 1, 700000 do
  i = i + 1
  w = tostring(i * 13)
  w = string.format("%X", tonumber(w))
  l = #w
  s = s + l
end
print(s)
