s = 0 q = 3
for r = 1, 1000 do
  t = {}
  for k = 1, 200 do q = (q * 1103 + 12345) % 32768 t[k] = q end
  table.sort(t)
  p = 0
  for k = 1, 200 do if t[k] >= 16384 then p = k break end end
  v = t[p] or 0
  a = t[1] b = t[200]
  s = s + p + v + a + b
end
print(s)
