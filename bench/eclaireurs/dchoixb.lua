d1 = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3}
d2 = {2, 7, 1, 8, 2, 8, 4, 5}
t = {}
for j = 0, 20 do t[j] = 0 end
s = 0
i = 0
p1 = 1
for r = 1, 200000 do
  i = i + 1
  k = i % 10
  t[k] = d1[p1]
  if p1 == 10 then p1 = 1 else p1 = p1 + 1 end
  b = d2[1 + (i * 3) % 8]
  s = s + (t[k] * b)
end
print(s)
