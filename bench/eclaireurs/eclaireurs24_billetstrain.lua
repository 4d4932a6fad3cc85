bareme = {0, 0.21, 30, 0.17, 80, 0.14, 200, 0.11, 9999, 0.11}
remises = {0, 0, 0, 0, 5, 15, 25}
lignes = {
  {"Brest-Rennes", 0, 21, 48, 77, 103, 140, 188, 245},
  {"Quimper-Nantes", 0, 35, 60, 92, 131, 170, 212, 233},
  {"Vannes-Laval", 0, 12, 40, 66, 95, 118, 151, 190},
  {"Lorient-Caen", 0, 28, 57, 101, 149, 198, 260, 331},
  {"St-Brieuc-Tours", 0, 44, 83, 120, 166, 207, 259, 302},
}
graine = 71
recette = 0
kms = 0
noms = 0
for _ = 1, 18000 do
  graine = (graine * 1103 + 12345) % 32768
  ligne = (graine // 32) % 5
  de = (graine // 8) % 8
  a = (graine // 256) % 8
  jour = (graine // 1024) % 7
  l = lignes[ligne + 1]
  ka = l[2 + de]
  kb = l[2 + a]
  dist = math.abs(kb - ka)
  kms = kms + dist
  seuil, taux = bareme[1], bareme[2]
  i = 3
  prix = 0
  repeat
    suivant, t2 = bareme[i], bareme[i + 1]
    i = i + 2
    tranche = math.min(dist, suivant) - seuil
    prix = prix + tranche * taux
    seuil = suivant
    taux = t2
  until not (dist > suivant)
  prix = prix * (100 - remises[jour + 1]) / 100
  recette = recette + prix
  noms = noms + #l[1]
end
s = recette + kms * 3 + noms
print(string.format("%.17g", s))
