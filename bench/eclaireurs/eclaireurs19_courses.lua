ART = {[0] = "pain", "Lait", "oeufs", "beurre", "PAIN", "pommes", "lait", "cafe", "sucre", "Beurre"}
s = 0
q = 31
for it = 1, 2500 do
  noms = {}
  qte = {}
  for l = 1, 14 do
    q = (q * 1103 + 12345) % 32768
    a = ART[(q // 4) % 10]
    nq = 1 + q % 3
    p = 0
    for k = 1, #noms do if string.lower(noms[k]) == string.lower(a) then p = k break end end
    if (q // 64) % 6 == 0 then
      if p > 0 then table.remove(noms, p) table.remove(qte, p) end
    elseif p > 0 then
      qte[p] = qte[p] + nq
    else
      noms[#noms + 1] = a
      qte[#qte + 1] = nq
    end
  end
  t = 0
  for k = 1, #noms do t = t + qte[k] * #noms[k] * k end
  s = s + t + #noms * 1000 + #qte * 100000
end
print(s)
