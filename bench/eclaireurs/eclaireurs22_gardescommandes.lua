lignes = 0
controles = 0
verif = 0
remises = 0
alertes = 0
total = 0
i = 0
for _ = 1, 60000 do
  q = (i * 7) % 60 - 5
  pu = 1 + (i * 13) % 97
  client = i % 9
  remise = (i % 4) * 0.05
  montant = 0
  if q > 0 and q <= 50 then
    lignes = lignes + 1
    montant = q * pu
  end
  if client == 0 or montant > 2000 then
    controles = controles + 1
    verif = verif + montant
  end
  if remise > 0 and montant > 0 then
    montant = montant - (montant * remise)
    remises = remises + 1
  end
  if montant > 4000 or q > 48 then alertes = alertes + 1 end
  total = total + montant
  i = i + 1
end
s = total + lignes + (controles * 10) + verif + (remises * 100) + (alertes * 1000)
print(string.format("%.17g", s))
