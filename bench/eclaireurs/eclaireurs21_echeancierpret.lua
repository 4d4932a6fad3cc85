s = 0
montant = 0
for _ = 1, 40 do
  taux = 9
  while taux >= 1 do
    ta = taux / 100
    tm = (1 + ta) ^ (1 / 12) - 1
    cap0 = 10000 + (taux * 1000) + (montant * 2500)
    mens = (cap0 * tm) / (1 - (1 + tm) ^ -240)
    nb = math.log(mens / (mens - (cap0 * tm))) / math.log(1 + tm)
    mens2 = mens * 2
    nb2 = math.log(mens2 / (mens2 - (cap0 * tm))) / math.log(1 + tm)
    capital = cap0
    interets = 0
    mois = 0
    repeat
      int = capital * tm
      interets = interets + int
      capital = capital + int - mens2
      mois = mois + 1
    until capital <= 0
    s = s + mens + nb + nb2 + interets + mois + capital
    dernier = taux
    taux = taux - 0.25
  end
  s = s + dernier
  montant = montant + 1
end
print(string.format("%.6f", s))
