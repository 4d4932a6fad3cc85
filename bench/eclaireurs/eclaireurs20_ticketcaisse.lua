RAYONS = {[0] = 0, 0, 1, 1, 1, 2, 2, 0}
s = 0
i = 0
points = 0
for it = 1, 7500 do
  nart = 3 + (i * 7) % 12
  ht55 = 0
  ht20 = 0
  ht10 = 0
  lots = 0
  for a = 1, nart do
    ref = ((i * 31) + (a * 17)) % 40
    rayon = RAYONS[ref % 8]
    prix = 89 + (ref * 23)
    qte = 1 + (ref + a) % 4
    if qte >= 3 and rayon == 0 then
      qte = qte - math.floor(qte / 3)
      lots = lots + 1
    end
    montant = prix * qte
    if rayon == 0 then ht55 = ht55 + montant
    elseif rayon == 1 then ht20 = ht20 + montant
    else ht10 = ht10 + montant end
  end
  brut = ht55 + ht20 + ht10
  bon = 0
  if brut > 5000 then bon = 300 end
  if brut > 10000 then bon = 800 end
  if i % 5 == 0 then bon = bon + 150 end
  part20 = ht20 * bon / math.max(brut, 1)
  part55 = ht55 * bon / math.max(brut, 1)
  part10 = bon - part20 - part55
  t55 = (ht55 - part55) * 0.055
  t20 = (ht20 - part20) * 0.2
  t10 = (ht10 - part10) * 0.1
  total = brut - bon + t55 + t20 + t10
  total = math.floor(total + 0.5)
  gagnes = math.floor(total / 1000)
  if lots > 2 then gagnes = gagnes + lots end
  points = points + gagnes
  if points >= 50 then
    total = total - 500
    points = points - 50
  end
  if total < 0 then total = 0 end
  donne = (math.floor(total / 5000) + 1) * 5000
  rendu = donne - total
  billets = math.floor(rendu / 1000)
  rendu = rendu - (billets * 1000)
  p200 = math.floor(rendu / 200)
  rendu = rendu - (p200 * 200)
  p100 = math.floor(rendu / 100)
  rendu = rendu - (p100 * 100)
  p50 = math.floor(rendu / 50)
  rendu = rendu - (p50 * 50)
  p20 = math.floor(rendu / 20)
  rendu = rendu - (p20 * 20)
  p10 = math.floor(rendu / 10)
  rendu = rendu - (p10 * 10)
  p5 = math.floor(rendu / 5)
  rendu = rendu - (p5 * 5)
  p2 = math.floor(rendu / 2)
  p1 = rendu - (p2 * 2)
  pieces = p200 + p100 + p50 + p20 + p10 + p5 + p2 + p1
  s = s + total + (billets * 3) + pieces + points
  i = i + 1
end
print(s)
