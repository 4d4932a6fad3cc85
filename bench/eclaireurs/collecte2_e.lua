d1 = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3}
d2 = {2, 7, 1, 8, 2, 8, 4, 5}
s = 0
i = 0
p1 = 1
for k = 1, 200000 do
  i = i + 1
  a = d1[p1]
  if p1 == 10 then p1 = 1 else p1 = p1 + 1 end
  b = d2[1 + i % 8]
  s = s + (a * b)
end
print(s)
