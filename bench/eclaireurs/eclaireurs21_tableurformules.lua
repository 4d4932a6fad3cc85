-- The formula texts read as the loops read them (translated once, kept by text).
dofile((arg[0]:match("^(.*)/") or ".") .. "/lua/formulestextes.lua")
s = 0
-- The kept formulas, each translated once, and the locals their values go to.
textes = {"V1*V2", "V4*V3/100", "V4+V5", "V1*V1\\7+V1#13", "2^V9+V7*[V1-1]"}
cibles = {"V4", "V5", "V6", "V7", "V8"}
gardees = {}
for k = 1, 5 do
  gardees[k] = FORME(textes[k])
end
i = 0
TAUX = {[0] = 20, 10, 5.5}
for _ = 1, 40000 do
  V1 = 1 + (i * 7) % 40
  V2 = ((i * 37) % 500) / 4
  V3 = TAUX[i % 3]
  V9 = i % 6
  local v = 0
  for k = 1, 5 do
    v = gardees[k]()
    _ENV[cibles[k]] = v
  end
  dernier = v
  s = s + dernier + V6 + gardees[3]()
  tva = gardees[2]()
  f = ""
  k = i % 4
  if k == 0 then
    f = "V1*3+V9^2"
  elseif k == 1 then
    f = "[V1+V9]*[V1-V9]\\5"
  elseif k == 2 then
    f = "V1#7*100+V9"
  else
    f = "=V7-V1*2"
  end
  r = VALEUR(f)
  s = s + r + tva
  i = i + 1
end
print(string.format("%.6f", s))
