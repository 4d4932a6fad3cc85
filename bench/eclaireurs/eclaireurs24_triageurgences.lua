graine = 37
niveaux = 0
box = 0
radio = 0
attente = 0
nuit = 0
lits = 0
for k = 0, 39999 do
  graine = (graine * 1103 + 12345) % 32768
  temp = 36 + ((graine // 4) % 50) / 10
  pouls = 50 + (graine // 16) % 90
  tension = 7 + (graine // 64) % 10
  douleur = (graine // 8) % 11
  fracture = ((graine // 256) % 9 == 0)
  age = 1 + (graine // 32) % 95
  if temp > 39.5 or pouls > 125 or tension < 8 then
    niveau = 2
    if age > 75 or k % 13 == 0 then niveau = 1 end
  elseif douleur > 8 or fracture then
    niveau = 3
  elseif temp > 38 and douleur > 5 then
    niveau = 4
  else
    niveau = 5
  end
  niveaux = niveaux + niveau
  if niveau == 1 or age > 90 then
    box = box + 1
  elseif niveau == 3 or fracture then
    radio = radio + 1
  elseif niveau > 3 then
    attente = attente + niveau
  end
  lits = (lits + niveau) % 17
  if box > radio * 2 or lits == 0 then
    nuit = nuit + 1
  elseif nuit > 0 then
    nuit = nuit - 1
  end
end
s = niveaux * 10 + box * 100000 + radio * 1000 + attente + nuit * 7
print(s)
