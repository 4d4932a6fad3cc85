s = 0
i = 0
for it = 1, 40000 do
  taux = 11 + i % 17
  heures = 140 + (i * 7) % 40
  anc = i % 23
  enfants = i % 4
  absences = (i * 3) % 5
  base = 151.67 * taux
  sup = 0
  if heures > 151.67 then sup = heures - 151.67 end
  sup25 = math.min(sup, 8)
  sup50 = sup - sup25
  brut = base + (sup25 * taux * 1.25) + (sup50 * taux * 1.5)
  brut = brut - (absences * taux * 7)
  if anc >= 15 then
    prime = brut * 0.12
  elseif anc >= 10 then
    prime = brut * 0.08
  elseif anc >= 5 then
    prime = brut * 0.04
  else
    prime = 0
  end
  brut = brut + prime
  plafond = 3666
  ta = math.min(brut, plafond)
  tb = math.max(0, brut - plafond)
  vieillesse = (ta * 0.069) + (brut * 0.004)
  maladie = brut * 0.0075
  rc1 = ta * 0.0401
  rc2 = tb * 0.0972
  ceg = (ta * 0.0086) + (tb * 0.0108)
  chomage = math.min(brut, plafond * 4) * 0.024
  csgd = brut * 0.9825 * 0.068
  csgn = brut * 0.9825 * 0.029
  mutuelle = 35 + (enfants * 12)
  cot = vieillesse + maladie + rc1 + rc2 + ceg + chomage + csgd + mutuelle
  imposable = brut - cot + csgn
  parts = 1 + (enfants * 0.5)
  if enfants >= 3 then parts = parts + 0.5 end
  q = imposable * 12 / parts
  impot = 0
  if q > 11294 then impot = impot + ((math.min(q, 28797) - 11294) * 0.11) end
  if q > 28797 then impot = impot + ((math.min(q, 82341) - 28797) * 0.3) end
  if q > 82341 then impot = impot + ((q - 82341) * 0.41) end
  impot = impot * parts / 12
  if impot < 25 then impot = 0 end
  jours = 20 - absences
  tickets = jours * 4.5
  transport = 37.5
  net = imposable - csgn - impot - tickets + transport
  net = math.floor((net * 100) + 0.5) / 100
  s = s + net
  i = i + 1
end
print(string.format("%.6f", s))
