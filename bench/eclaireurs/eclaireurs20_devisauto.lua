TRANCHES = {0, 21, 25, 30, 45, 65, 75}
CAGE = {[0] = 180, 150, 120, 100, 95, 105, 130}
CZONE = {[0] = 90, 100, 115, 140}
FRANCHISES = {150, 300, 450, 600, 900}
s = 0
i = 0
for it = 1, 15000 do
  age = 18 + (i * 7) % 60
  permis = (i * 3) % (age - 17)
  puissance = 4 + i % 9
  zone = (i * 5) % 4
  sinistres = (i * 11) % 5
  valeur = 4000 + ((i * 97) % 80 * 500)
  tranche = -1
  for k = 1, #TRANCHES do
    if TRANCHES[k] < age + 1 then tranche = k - 1 end
  end
  cage = CAGE[tranche]
  czone = CZONE[zone]
  crm = 100 - (math.min(permis, 13) * 5)
  crm = math.max(crm, 50)
  if sinistres > 2 or permis < 1 then
    crm = crm + (sinistres * 25)
  elseif sinistres > 0 then
    crm = crm + (sinistres * 12)
  end
  base = 250 + (puissance * 35)
  prime = base * cage / 100 * czone / 100 * crm / 100
  if permis < 3 or age < 21 then
    prime = prime * 1.5
    jeune = 1
  else
    jeune = 0
  end
  if valeur >= 20000 and jeune == 0 then
    tousrisques = 1
    formule = "tous risques"
  else
    tousrisques = 0
    formule = "tiers etendu"
  end
  if tousrisques == 1 then
    prime = prime + (valeur * 0.012)
  else
    prime = prime + (valeur * 0.004)
  end
  if age >= 65 or zone == 3 then assistance = 1 else assistance = 0 end
  if assistance == 1 then prime = prime + 45 end
  bris = (i % 3 == 0) and 1 or 0
  if bris == 1 then prime = prime + 38 + (puissance * 2) end
  franchise = 0
  for k = 1, #FRANCHISES do
    if FRANCHISES[k] > prime / 10 then franchise = FRANCHISES[k] break end
  end
  if franchise == 0 then franchise = 1200 end
  reduc = math.min(franchise / 30, prime * 0.1)
  prime = prime - reduc
  taxe = prime * 0.33
  ttc = math.floor(((prime + taxe) * 100) + 0.5) / 100
  mensuel = math.floor((ttc / 12 * 100) + 0.5) / 100
  if string.find(formule, "tous", 1, true) then kf = 1 else kf = 2 end
  devis = formule .. ";" .. string.format("%d", franchise) .. ";" .. string.format("%d", math.floor(ttc))
  ld = #devis
  s = s + ttc + mensuel + (kf * 10) + ld + tranche
  i = i + 1
end
s = math.floor((s * 100) + 0.5)
print(string.format("%d", s))
