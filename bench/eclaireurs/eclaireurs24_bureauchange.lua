cours_devises = {1.0825, 0.8571, 161.25, 0.9612, 10.875}
function arrondi(x, d)
  local m = 10 ^ d
  local y = x * m
  local f = math.floor(y)
  local r = y - f
  if r > 0.5 or (r == 0.5 and f % 2 == 1) then f = f + 1 end
  return f / m
end
graine = 83
change = 0
commissions = 0
controles = 0
ecarts = 0
for _ = 1, 16000 do
  graine = (graine * 1103 + 12345) % 32768
  devise = (graine // 32) % 5
  cours = cours_devises[devise + 1]
  montant = 5 + ((graine // 4) % 400) * 2.5
  net = arrondi(montant * cours, 2)
  com = arrondi(net * 0.015, 1)
  change = change + net
  commissions = commissions + com
  recu = 1000 + (graine * 3) % 40000
  h = string.format("%X", recu)
  relu = tonumber(h, 16)
  if relu >= 32768 then relu = relu - 65536 end
  controles = controles + #h
  if relu ~= recu then ecarts = ecarts + 1 end
end
s = change + commissions * 10 + controles * 1000 + ecarts * 7
print(string.format("%.17g", s))
