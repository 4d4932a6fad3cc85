paliers = {0, 5, 10, 20}
remises = {0, 3, 6, 10}
taux = {20, 10, 5.5}
function taxes_de(montant, cat)
  local t = taux[cat + 1]
  local port = 8
  if montant > 100 then port = 0 end
  return montant, montant * t / 100, port
end
function prix_de(q, r)
  local pu = 2 + ((r * 37) % 100) / 4
  local pos = -1
  for i = 1, #paliers do
    if paliers[i] < q + 1 then pos = i - 1 end
  end
  local remise = remises[pos + 1]
  local m = (q * pu) * (100 - remise) / 100
  return taxes_de(m, r % 3)
end
function controle(q, r)
  if q <= 0 then return nil end
  if r >= 50 or q > 24 then return nil end
  return prix_de(q, r)
end
graine = 59
refusees = 0
ht = 0
taxes = 0
ports = 0
for _ = 1, 30000 do
  graine = (graine * 1103 + 12345) % 32768
  qte = (graine // 8) % 30 - 2
  ref = (graine // 256) % 60
  a, b, c = controle(qte, ref)
  if a == nil then
    refusees = refusees + 1
  else
    ht = ht + a
    taxes = taxes + b
    ports = ports + c
  end
end
s = refusees * 1000000 + ht + taxes * 3 + ports * 7
print(string.format("%.17g", s))
