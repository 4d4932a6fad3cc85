s = 0
total = 0
cotis = 0
net = 0
q = 17
for r = 1, 200000 do
  q = (q * 1103 + 12345) % 32768
  heures = 140 + q % 40
  taux = 12 + (q // 64) % 9
  brut = heures * taux
  sup = 0
  if heures > 151 then
    sup = (heures - 151) * taux
    sup = sup + sup // 4
  end
  brut = brut + sup
  anc = (q // 512) % 30
  prime = 0
  if anc >= 5 then
    prime = brut * anc // 100
  end
  if prime > 500 then
    prime = 500
  end
  brut = brut + prime
  css = brut * 7 // 100
  ret = brut * 3 // 100
  mut = 25
  if brut > 3000 then
    mut = 40
  end
  net = brut - css - ret - mut
  if net < 0 then
    net = 0
  end
  impot = 0
  if net > 2500 then
    impot = (net - 2500) * 11 // 100
  end
  net = net - impot
  cotis = cotis + css + ret
  total = total + net
  ecart = math.abs(net - 2000)
  s = s + ecart % 97
end
s = s + total % 100000 + cotis % 1000
print(s)
