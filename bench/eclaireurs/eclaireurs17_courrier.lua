lpays = {[0] = "France", "Belgique", "FRANCE", "Suisse", "france"}
lville = {[0] = "Paris", "Rennes", "Lyon", "paris", "Geneve", "Brest"}
lty = {[0] = "lettre", "colis", "recommande"}
nz = {IS = 0, IR = 0, NS = 0, NR = 0}
s = 0
q = 139
for i = 1, 36000 do
  q = (q * 1103 + 12345) % 32768
  pays = lpays[q % 5]
  ville = lville[(q // 5) % 6]
  ty = lty[(q // 30) % 3]
  w = 5 + ((q // 90) % 300) * 10
  prov = (pays:lower() == "france" and ville:lower() ~= "paris") and 1 or 0
  petit = (ty:lower() == "lettre" and w <= 20) and 1 or 0
  zone = (pays:lower() ~= "france" or w >= 2000) and "I" or "N"
  suivi = (ty:lower():find("recom", 1, true) and ville:lower() ~= "paris") and "R" or "S"
  prix = 1.16 + w * 0.004
  if petit ~= 0 then prix = 1.16 end
  prix = prix + prov * 0.2
  x = (zone == "I") and 1 or 0
  prix = prix * (1 + x)
  y = (suivi == "R") and 1 or 0
  prix = prix + y * 4.5
  h = zone .. suivi
  nz[h] = nz[h] + 1
  s = s + prix
end
s = s + nz.NS * 1000000 + nz.NR * 10000 + nz.IS * 100 + nz.IR
print(s)
