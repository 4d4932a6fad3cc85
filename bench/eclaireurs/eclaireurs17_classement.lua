s = 0 qual = 0
q = 167
for r = 1, 3600 do
  l = {}
  for d = 1, 40 do
    q = (q * 1103 + 12345) % 32768
    tm = 1800 + q % 600 + (q // 600) % 40
    l[d] = tm * 100 + d
  end
  table.sort(l)
  p = 0
  for i = 1, 40 do
    if l[i] > 210000 then p = i break end
  end
  if p == 0 then qual = qual + 40 else qual = qual + p - 1 end
  s = s + l[1] % 100 + (l[2] % 100) * 3 + (l[3] % 100) * 7 + l[20] // 100
end
s = s * 100000 + qual
print(s)
