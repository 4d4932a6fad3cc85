lignes = {
  {"Gare - Universite", 330, 12, 1320, 25, 2},
  {"Port - Aeroport", 360, 30, 1290, 48, 7.5},
  {"Centre - Hopital", 300, 10, 1380, 18, 2},
  {"Lycee - Stade", 420, 20, 1200, 15, 1.5},
  {"Marche - Zone nord", 345, 15, 1260, 33, 3},
  {"Plage - Camping", 480, 45, 1170, 22, 2.5},
  {"Mairie - Piscine", 390, 25, 1230, 12, 1.5},
  {"Gare - Village", 315, 60, 1275, 55, 6},
}
attente = 0
recette = 0
lendemain = 0
longueur = 0
i = 0
for _ = 1, 12000 do
  j = (i * 5) % 8
  t = 300 + (i * 37) % 1200
  local f = lignes[j + 1]
  nom, premier, pas, dernier, duree = f[1], f[2], f[3], f[4], f[5]
  if t <= premier then
    dep = premier
  elseif t > dernier then
    dep = premier + 1440
    lendemain = lendemain + 1
  else
    n = math.floor((t - premier + pas - 1) / pas)
    dep = premier + (n * pas)
    if dep > dernier then dep = premier + 1440 end
  end
  attente = attente + dep - t
  billet = f[6]
  recette = recette + billet
  local a = (dep + duree) % 1440
  h = string.format("%02d:%02d", a // 60, a % 60) .. " " .. nom
  longueur = longueur + #h
  i = i + 1
end
s = attente + recette + (lendemain * 1000) + longueur
print(s)
