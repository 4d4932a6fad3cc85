seuils = {1, 2, 5, 10, 20, 30}
prixs = {4.5, 6, 8.25, 11, 15.5, 22}
zones = {50, 100, 250, 500, 1000}
slots = {8, 10, 12, 14, 16, 18}
graine = 29
refus = 0
total = 0
creneaux = 0
tard = 0
for _ = 1, 28000 do
  graine = ((graine * 1103) + 12345) % 32768
  poids = (graine % 340) / 10
  d = (graine // 4) % 1200
  h = 6 + (graine // 16) % 12
  seuil, pos = 0, -1
  for i = 1, 6 do
    if seuils[i] > poids and (pos < 0 or seuils[i] < seuil) then seuil = seuils[i]; pos = i - 1 end
  end
  if seuil == 0 then
    refus = refus + 1
  else
    prix = prixs[pos + 1]
    zone, iz = 0, -1
    for i = 1, 5 do
      if zones[i] < d and (iz < 0 or zones[i] > zone) then zone = zones[i]; iz = i - 1 end
    end
    total = total + prix + (zone / 100) + (iz * seuil)
    c, g, gv = 0, -1, 0
    for i = 1, 6 do
      v = slots[i]
      if v > h and v < h + 5 then
        if c == 0 or v < c then c = v end
        if g < 0 or v > gv then gv = v; g = i - 1 end
      end
    end
    creneaux = creneaux + c
    if g > 3 then tard = tard + g end
  end
end
s = math.floor(total * 100) + (refus * 7) + creneaux + (tard * 3)
print(s)
