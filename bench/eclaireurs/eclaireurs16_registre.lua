mots = {[0] = "vis", "ecrou", "rondelle", "clou", "cheville", "boulon", "agrafe", "rivet"}
noms = {} qte = {}
q = 11
for k = 0, 255 do
  q = (q * 1103 + 12345) % 32768
  noms[k] = mots[q % 8] .. tostring((q // 8) % 100)
  qte[k] = q % 1000
end
s = 0
q = 5
for i = 1, 120000 do
  q = (q * 1103 + 12345) % 32768
  k = q % 256
  n = noms[k]
  v = qte[k]
  l = #n
  qte[k] = (v + l) % 1000
  s = s + v + l
end
print(s)
