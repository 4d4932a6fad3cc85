releves = {
  {"Martin", 1200, 1530, 0}, {"Durand", 880, 1204, 1}, {"Lefebvre", 4020, 4101, 2}, {"Moreau", 150, 498, 0},
  {"Garnier", 7000, 7333, 1}, {"Roux", 2210, 2290, 0}, {"Fournier", 990, 1460, 2}, {"Girard", 3120, 3377, 1},
  {"Bonnet", 50, 121, 0}, {"Dupuis", 6400, 6688, 2}, {"Lambert", 1810, 1999, 1}, {"Fontaine", 505, 915, 0}}
tarifs = {0.17, 9.5, 0.19, 12, 0.21, 15.25}
moisnoms = {[0] = "janvier", "fevrier", "mars", "avril", "mai", "juin", "juillet", "aout", "septembre", "octobre", "novembre", "decembre"}
total = 0
lettres = 0
gros = 0
for mois = 0, 7499 do
  for k = 0, 11 do
    r = releves[k + 1]
    a = r[2]
    b = r[3]
    t = r[4]
    conso = b - a + ((mois * 7) + (k * 3)) % 50
    prix = tarifs[t * 2 + 1]
    abo = tarifs[t * 2 + 2]
    montant = (conso * prix) + abo
    total = total + montant
    if montant > 80 then gros = gros + 1 end
  end
  lettres = lettres + #moisnoms[mois % 12] + #releves[1][1] + releves[1][2]
end
s = total + (gros * 1000) + lettres
print(string.format("%.17g", s))
