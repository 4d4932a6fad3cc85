s = 0 q = 3
for z = 1, 1500 do
  l = {}
  for k = 1, 101 do
    q = (q * 1103 + 12345) % 32768
    l[k] = q % 1000
  end
  table.sort(l)
  me = l[51] q1 = l[26] q3 = l[76]
  p = 0
  for k = 1, 101 do if l[k] > 500 then p = k break end end
  s = s + me + q1 + q3 + p
end
print(s)
