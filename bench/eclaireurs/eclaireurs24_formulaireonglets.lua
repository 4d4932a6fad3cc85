noms = {"Le Goff", "Tanguy", "", "Riou", "Kerjean", "Le Bihan"}
villes = {"Morlaix", "Brest", "Paimpol", "X", "Lannion"}
-- locales du script de saisie et leur copie, nom d'archive, magasin commun
champ = {"", "", "", "", "", "", "", "", "", ""}
copie = {"", "", "", "", "", "", "", "", "", ""}
montant = 0
copie_montant = 0
commun = ""
archive_nom = ""
graine = 17
justes = 0
fausses = 0
lettres = 0
archive = 0
montants = 0
for _ = 1, 18000 do
  graine = (graine * 1103 + 12345) % 32768
  n = noms[graine % 6 + 1]
  v = villes[(graine // 16) % 5 + 1]
  c = tostring(22000 + graine % 900)
  champ[2] = n
  champ[3] = v
  champ[4] = c
  montant = (graine // 4) % 700
  if #champ[2] > 0 and #champ[3] > 1 then
    for i = 1, 10 do copie[i] = champ[i] end
    copie_montant = montant
    justes = justes + 1
  else
    for i = 1, 10 do champ[i] = copie[i] end
    montant = copie_montant
    fausses = fausses + 1
  end
  montants = montants + montant
  lettres = lettres + #champ[2] + #champ[4]
  if justes % 10 == 0 then
    commun = champ[2]
    archive_nom = commun
    archive = archive + #archive_nom
  end
end
s = justes * 1000000 + fausses * 10000 + lettres + archive * 3 + montants
print(s)
