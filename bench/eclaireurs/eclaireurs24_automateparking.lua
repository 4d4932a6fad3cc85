occ = {}
for i = 0, 49 do occ[i] = 0 end
libres = 50
refus = 0
entrees = 0
recette = 0
abonnes = 400
rondes = 0
alertes = 0
fourriere = 0
tarifs = {0, 2, 3.5, 5, 6, 7}
function tarif(q)
  local h = math.floor((q - 1) / 4)
  if h < 0 then h = math.ceil((q - 1) / 4) end
  return tarifs[math.min(h, 5) + 1] + math.max(h - 5, 0) * 0.5
end
function evenement(evt, place, duree)
  if evt == 1 then
    local o = occ[place]
    if o ~= 0 or libres == 0 then refus = refus + 1 return end
    occ[place] = duree + 1
    libres = libres - 1
    entrees = entrees + 1
  elseif evt == 2 then
    local o = occ[place]
    if o == 0 then return end
    local m = 0
    if o > 1 then m = tarif(o) end
    recette = recette + m
    occ[place] = 0
    libres = libres + 1
  elseif evt == 3 then
    if abonnes ~= 0 and duree % 3 == 0 then
      abonnes = abonnes - 1
      recette = recette + 30
    end
  else
    rondes = rondes + 1
    if libres >= 10 then return end
    alertes = alertes + 1
    for i = 0, 49 do
      if occ[i] > 20 then
        occ[i] = 0
        libres = libres + 1
        fourriere = fourriere + 1
      end
    end
  end
end
graine = 41
for _ = 1, 60000 do
  graine = (graine * 1103 + 12345) % 32768
  evt = 1 + (graine // 32) % 4
  place = (graine // 8) % 50
  duree = 1 + (graine // 128) % 40
  evenement(evt, place, duree)
end
s = refus * 1000000 + entrees * 1000 + recette + abonnes + rondes * 7 + alertes * 11 + fourriere * 13 + libres
print(string.format("%.17g", s))
