articles = {[0] = "pain", "lait", "cafe", "riz", "huile", "sucre", "the"}
ca = {}
for k = 0, 5 do ca[k] = 0 end
q = 4 s = 0
for jour = 1, 400 do
  ventes = {}
  for n = 1, 40 do
    q = (q * 1103 + 12345) % 32768
    l = jour .. "|" .. (q // 16) % 6 .. "|" .. articles[q % 7] .. "|" .. 1 + (q // 256) % 9 .. "|" .. 0.5 + ((q // 64) % 40) / 10
    champs = {}
    for c in l:gmatch("[^|]+") do champs[#champs + 1] = c end
    vm = tonumber(champs[2])
    vq = tonumber(champs[4])
    vp = tonumber(champs[5])
    mt = vq * vp
    ca[vm] = ca[vm] + mt
    ventes[n] = mt
    s = s + #champs[3] + #champs
  end
  mn = ventes[1] mx = ventes[1] tot = 0
  for n = 1, 40 do
    if ventes[n] < mn then mn = ventes[n] end
    if ventes[n] > mx then mx = ventes[n] end
    tot = tot + ventes[n]
  end
  s = s + mn + mx + tot / 40
end
for k = 0, 5 do s = s + ca[k] * (k + 1) end
print(s)
