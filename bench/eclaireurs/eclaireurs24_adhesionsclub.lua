noms = {"Martin", "Bernard", "Durand", "Petit", "Moreau", "Laurent", "Simon"}
villes = {"Brest", "Quimper", "Lorient", "Vannes", "Rennes"}
graine = 3
admis = 0
refus = 0
cartes = 0
bilan = 0
for k = 0, 13999 do
  graine = (graine * 1103 + 12345) % 32768
  age = 12 + graine % 70
  paye = (graine // 16) % 120
  formule = (graine // 128) % 2
  nom = noms[graine % 7 + 1]
  ville = villes[(graine // 32) % 5 + 1]
  c1, c2 = age >= 18, paye >= 60
  if formule == 0 then ok = (c1 and c2) else ok = (c1 or c2) end
  ok = ok and 1 or 0
  net = (string.lower(nom) == "durand") and 0 or 1
  jeune = (string.find(string.lower(ville), "en", 1, true) and age <= 25) and 2 or 0
  actif = (ok ~= 0 and net ~= 0) and 1 or 0
  remise = (jeune ~= 0 or k % 11 == 0) and 1 or 0
  rang = (string.find(string.lower(nom), "ar", 1, true) or string.lower(ville) == "brest") and 5 or 1
  carte = (string.lower(ville) ~= "rennes" and string.lower(nom) ~= "simon") and "CLUB" or "VISITE"
  niveau = (string.lower(carte) == "club") and "OR" or "BRONZE"
  suffixe = (string.find(string.lower(niveau), "or", 1, true) and paye > 100) and "P" or "S"
  ls = #suffixe
  admis = admis + actif
  refus = refus + 1 - actif
  cartes = cartes + remise * 3 + rang + ls
  montant = (actif == 1) and paye or 0
  bilan = bilan + montant
end
s = admis * 100000 + refus * 1000 + cartes + bilan
print(s)
