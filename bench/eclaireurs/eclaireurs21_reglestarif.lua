s = 0
i = 0
for _ = 1, 60000 do
  prix = 5 + (i * 7) % 50
  qte = 1 + (i * 3) % 9
  remise = (i % 4) * 5
  cat = (i * 11) % 4
  if cat == 0 then
    montant = prix * qte
  elseif cat == 1 then
    montant = prix * qte * (1 - remise / 100)
  elseif cat == 2 then
    montant = prix * qte - (remise * qte) // 2
  else
    montant = (prix + 1) * qte ^ 2 / (qte + 1)
  end
  poids = qte * 0.75
  port = 3 + (math.floor(poids) % 4) * 2
  s = s + montant + port
  i = i + 1
end
print(string.format("%.6f", s))
