function decroissant(a, b) return a > b end
s = 0
graine = 43
for _ = 1, 1500 do
  inscrits = {}
  for i = 1, 24 do
    graine = ((graine * 1103) + 12345) % 32768
    inscrits[i] = graine % 1000
  end
  p0 = {}
  for i = 1, 24 do p0[i] = inscrits[i] end
  table.sort(p0, decroissant)
  premier = p0[1]
  m1 = p0[12]
  m2 = p0[13]
  rang = 0
  for i = 1, 24 do
    if inscrits[i] == premier then rang = i break end
  end
  p0 = {}
  for i = 1, 24 do p0[i] = inscrits[i] end
  for i = 25, 32 do
    graine = ((graine * 1103) + 12345) % 32768
    p0[i] = graine % 1000
  end
  table.sort(p0, decroissant)
  n = 16
  p = 0
  for i = 1, n do
    if p0[i] < 600 then p = i break end
  end
  somme = 0
  for i = 1, n do
    somme = somme + math.min(p0[i], 800)
  end
  s = s + premier + ((m1 + m2) / 2) + (rang * 1000) + (p * 100000) + somme
end
print(s)
