st = {}
i = 0
for r = 1, 40 do i = i + 1 st[i] = tostring(i * 37) .. "-x" end
s = 0 i = 0
for r = 1, 100000 do
  i = i + 1
  k = tostring(i % 10)
  p = 0
  for q = 1, 40 do if string.find(st[q], k, 1, true) then p = q break end end
  w = st[i % 40 + 1]
  l = #w
  s = s + p + l
end
print(s)
