s = 0
i = 0
for r = 1, 300000 do
  i = i + 1
  k = i % 6000
  t = string.format("%02d:%02d", k // 60, k % 60)
  l = #t
  d = 0
  c = 0
  s = s + l + d + c
end
print(s)
