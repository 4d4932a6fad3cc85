prix_m2 = {18, 47, 33}
poids_m2 = {5, 7, 6.5}
taux_finition = {14, 22, 9}
function planche(l, r, b)
  local surf = (l * r) / 10000
  return surf * prix_m2[b + 1], surf * poids_m2[b + 1]
end
function piece(l, r, b)
  local surf = (l * r) / 10000
  local prix, pds = planche(l, r, b)
  local fin = 0
  if surf > 0.5 then fin = surf * taux_finition[b + 1] end
  local sans = (fin == 0) and 1 or 0
  return prix + fin + l / 10, pds, 1 - sans
end
graine = 21
total = 0
poids = 0
finitions = 0
for _ = 1, 36000 do
  graine = (graine * 1103 + 12345) % 32768
  lg = 40 + graine % 260
  lr = 10 + (graine // 64) % 50
  bois = (graine // 8) % 3
  a, b, c = piece(lg, lr, bois)
  total = total + a
  poids = poids + b
  finitions = finitions + c
end
s = total + poids * 3 + finitions * 1000
print(string.format("%.17g", s))
