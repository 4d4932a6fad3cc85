casiers = {[0] = "", "", "", ""}
graine = 47
minima = 0
maxima = 0
moyennes = 0
canicules = 0
marques = 0
archive = 0
libres = 0
for jour = 0, 2499 do
  rel = {}
  for h = 0, 23 do
    graine = (graine * 1103 + 12345) % 32768
    t = ((graine // 8) % 50) / 2 + 2 + math.min(h, 24 - h) / 2 - jour % 5
    rel[h] = string.format("%g", t)
  end
  mn, mx, somme = nil, nil, 0
  for h = 0, 23 do
    v = tonumber(rel[h])
    if mn == nil or v < mn then mn = v end
    if mx == nil or v > mx then mx = v end
    somme = somme + v
  end
  moy = somme / 24
  minima = minima + mn
  maxima = maxima + mx
  moyennes = moyennes + moy
  hc = -1
  for h = 0, 23 do
    if tonumber(rel[h]) > 25 then hc = h break end
  end
  if hc >= 0 then
    canicules = canicules + hc + 1
    rel[hc] = rel[hc] .. "!"
    marques = marques + #rel[hc]
  end
  -- le releve de minuit est retire
  for h = 0, 22 do rel[h] = rel[h + 1] end
  rel[23] = nil
  dernier = tonumber(rel[22])
  casiers[jour % 4] = string.format("%g", mx)
  if jour % 4 == 3 then
    casiers[0] = casiers[0] .. "|" .. casiers[1]
    casiers[1] = ""
    casiers[2] = casiers[2] .. "|" .. casiers[3]
    casiers[3] = ""
    archive = archive + #casiers[0] + #casiers[2] * 2 + dernier
    libre = -1
    for i = 0, 3 do
      if casiers[i] == "" then libre = i break end
    end
    libres = libres + libre
  end
end
s = minima + maxima * 3 + moyennes + canicules * 100 + marques + archive * 7 + libres + 4
print(string.format("%.17g", s))
