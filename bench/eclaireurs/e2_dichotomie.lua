t = {}
for i = 0, 4000 do t[i] = i * 3 + 1 end
s = 0 x = 0
for r = 1, 80000 do
  x = (x + 7919) % 12007
  a = 0 b = 4000
  repeat
    m = (a + b) // 2
    if t[m] < x then a = m + 1 else b = m end
  until not (a < b)
  if t[a] == x then s = s + 10000 end
  s = s + a
end
print(s)
