SEUILS = {0, 11294, 28797, 82341, 177106}
HAUTS = {11294, 28797, 82341, 177106, 1000000000}
TAUX = {0, 0.11, 0.30, 0.41, 0.45}
LISTE = {11294, 28797, 82341, 177106}
s = 0
proches = 0
i = 0
for _ = 1, 12000 do
  r = 1000 + (i * 7919) % 200000 + 0.5
  parts = 1 + ((i % 4) * 0.5)
  q = r / parts
  k, seuil = -1, 0
  for j = 1, 5 do
    if SEUILS[j] < q then k = j - 1 seuil = SEUILS[j] end
  end
  imp = 0
  for j = 1, 5 do
    imp = imp + (math.max(0, math.min(q, HAUTS[j]) - SEUILS[j]) * TAUX[j])
  end
  if parts > 2 or r < 15000 then
    decote = 300
  elseif imp < 1500 and parts == 1 then
    decote = (1500 - imp) * 0.45
  else
    decote = 0
  end
  net = math.max(0, (imp * parts) - decote)
  a, b = q * 0.95, q * 1.05
  pres = 0
  for j = 1, 4 do
    v = LISTE[j]
    if v > a and v < b and (pres == 0 or v < pres) then pres = v end
  end
  a, b = q * 0.9, q * 1.1
  pos, best = -1, nil
  for j = 1, 4 do
    v = LISTE[j]
    if v > a and v < b and (best == nil or v > best) then best = v pos = j - 1 end
  end
  if pres > 0 then proches = proches + 1 end
  s = s + net + (k * 1000) + seuil + pres + pos
  i = i + 1
end
s = s + proches
print(string.format("%.6f", s))
