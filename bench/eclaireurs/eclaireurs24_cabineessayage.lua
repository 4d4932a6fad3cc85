vestes = {84, 88, 92, 96, 100, 104, 110, 116, 122, 128}
noms = {"XS", "S", "M", "L", "XL", "XXL", "3XL", "4XL", "5XL", "6XL"}
mlist = {58, 60, 62, 64, 66}
plist = {62, 66, 70, 74, 78, 82, 86, 90, 96, 102, 108}
pdlist = {36, 37, 38, 39, 40, 41, 42, 43, 44, 45}
graine = 31
etiquettes = 0
manches = 0
pantalons = 0
pointures = 0
commandes = 0
for _ = 1, 15000 do
  graine = (graine * 1103 + 12345) % 32768
  poitrine = 78 + (graine // 8) % 60
  bras = 55 + (graine // 32) % 15
  taille = 60 + (graine // 4) % 55
  pied = 36 + (graine // 128) % 12
  -- la plus petite au-dessus du tour de poitrine, et sa position
  pos = -1
  for i = 1, #vestes do
    if vestes[i] > poitrine and (pos < 0 or vestes[i] < vestes[pos + 1]) then pos = i - 1 end
  end
  t = (pos >= 0) and noms[pos + 1] or "SUR MESURE"
  etiquettes = etiquettes + pos * 10 + #t
  manche = 0
  for i = 1, #mlist do
    if mlist[i] < bras and mlist[i] > manche then manche = mlist[i] end
  end
  manches = manches + manche
  pant = 0
  for i = 1, #plist do
    v = plist[i]
    if v > taille and v < taille + 5 and (pant == 0 or v < pant) then pant = v end
  end
  ppos = -1
  best = nil
  for i = 1, #pdlist do
    v = pdlist[i]
    if v > pied - 2 and v < pied + 1 and (best == nil or v > best) then best = v; ppos = i - 1 end
  end
  pantalons = pantalons + pant
  pointures = pointures + ppos
  if pos < 0 then commandes = commandes + 1 end
  if pant == 0 then commandes = commandes + 100 end
end
s = etiquettes * 1000 + manches + pantalons + pointures * 7 + commandes * 13
print(s)
