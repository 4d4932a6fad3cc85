caisses = {[0] = {t = 0, n = 0, m = 0, dernier = "", journal = "", nom = "Caisse A"},
           [1] = {t = 0, n = 0, m = 0, dernier = "", journal = "", nom = "Caisse B"}}
ART = {[0] = "pain", "lait", "cafe", "pommes", "savon", "riz"}
q = 21
s = 0
cur = 0
function encaisser(k)
  k.t = k.t + montant
  k.n = k.n + 1
  k.m = math.max(k.m, montant)
  k.dernier = art
  k.journal = k.journal .. art .. ";"
  if #k.journal > 40 then k.journal = string.sub(k.journal, -40) end
end
function cloturer(k)
  s = s + math.floor(k.t * 100) + k.n * 7 + math.floor(k.m * 100)
end
for it = 1, 40000 do
  q = (q * 1103 + 12345) % 32768
  cur = (q // 64) % 2
  montant = (q % 5000) / 100 + 0.5
  art = ART[(q // 8) % 6]
  encaisser(caisses[cur])
end
cloturer(caisses[cur])
s = s + #caisses[cur].journal + #caisses[cur].nom
cloturer(caisses[1 - cur])
s = s + #caisses[1 - cur].dernier
print(s)
