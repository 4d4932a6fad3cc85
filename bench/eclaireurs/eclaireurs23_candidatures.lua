noms = {[0] = "Dupont", "Martin", "DUPONT", "Bernard", "Petit", "Durand", "dupont"}
villes = {[0] = "Lyon", "Paris", "Villy", "PARIS", "Lille", "Nantes"}
graine = 41
retenus = 0
classeA = 0
lettres = 0
complets = 0
relire = 0
for _ = 1, 30000 do
  graine = ((graine * 1103) + 12345) % 32768
  nom = noms[graine % 7]
  ville = villes[(graine // 8) % 6]
  age = 15 + (graine // 32) % 40
  ex = (graine // 64) % 12
  dip = (graine // 128) % 6
  if string.find(string.lower(ville), "ly", 1, true) and age >= 18 then r = "retenu" else r = "ecarte" end
  if r == "retenu" then retenus = retenus + 1 end
  if string.lower(nom) ~= "dupont" or string.lower(ville) == "paris" then cat = "A" else cat = "B" end
  if cat == "A" then classeA = classeA + 1 end
  if ex >= 5 or dip > 3 then niv = "senior" else niv = "junior" end
  lettres = lettres + #niv
  if ex ~= 0 and dip ~= 0 and age - 18 ~= 0 then complets = complets + 1 end
  if ex - 11 ~= 0 or dip - 5 ~= 0 then relire = relire + 1 end
end
s = (retenus * 1000000) + (classeA * 10000) + lettres + (complets * 3) + (relire * 7)
print(s)
