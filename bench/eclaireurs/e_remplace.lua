s = 0 i = 0
for r = 1, 600000 do
  i = i + 1
  t = tostring(i)
  t = string.gsub(t, "0", "zero")
  t = string.gsub(t, "7", "sept")
  l = #t
  s = s + l
end
print(s)
