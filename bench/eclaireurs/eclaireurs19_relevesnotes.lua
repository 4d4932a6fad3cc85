s = 0
q = 8
i = 0
annee = {}
for it = 1, 3000 do
  n = 15 + i % 16
  saisie = {}
  for k = 1, n do
    q = (q * 1103 + 12345) % 32768
    saisie[k] = (q // 4) % 21
  end
  triee = {}
  for k = 1, n do triee[k] = saisie[k] end
  table.sort(triee)
  med = triee[(n + 1) // 2]
  mn = triee[1]
  mx = triee[n]
  p = 0
  for k = 1, n do if saisie[k] < 8 then p = k break end end
  r = 0
  for k = 1, n do if triee[k] >= 10 then r = k break end end
  if r > 0 then admis = n - r + 1 else admis = 0 end
  for k = 1, n do annee[#annee + 1] = saisie[k] end
  s = s + med * 1000 + mn * 100 + mx + p + admis
  i = i + 1
end
table.sort(annee, function(a, b) return a > b end)
s = s + #annee + annee[1] * 10 + annee[#annee]
print(s)
