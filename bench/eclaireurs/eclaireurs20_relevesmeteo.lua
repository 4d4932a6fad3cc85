function ecrire(x)
  if x == math.floor(x) then return string.format("%d", x) end
  local t = string.format("%.9f", x)
  t = string.gsub(t, "0+$", "")
  t = string.gsub(t, "%.$", "")
  return t
end
DIRS = {[0] = "N", "NE", "E", "SE", "S", "SO", "O", "NO"}
RANGS = {N = 0, NE = 1, E = 2, SE = 3, S = 4, SO = 5, O = 6, NO = 7}
s = 0
i = 0
gel = 0
rose = {}
for k = 0, 7 do rose[k] = 0 end
for it = 1, 9000 do
  jour = 1 + i % 28
  mois = 1 + math.floor(i / 28) % 12
  tx = (i * 37) % 300 - 50
  tn = tx - 20 - (i * 11) % 90
  hum = 30 + (i * 13) % 70
  dir = DIRS[(i * 3) % 8]
  vent = (i * 17) % 85
  pluie = (i * 7) % 13 * (i % 3)
  l = "2024-"
  if mois < 10 then l = l .. "0" end
  l = l .. ecrire(mois) .. "-"
  if jour < 10 then l = l .. "0" end
  l = l .. ecrire(jour) .. ";"
  l = l .. ecrire(tx / 10) .. ";"
  l = l .. ecrire(tn / 10) .. ";"
  l = l .. ecrire(hum) .. ";" .. dir .. ";"
  l = l .. ecrire(vent) .. ";"
  l = l .. ecrire(pluie / 10) .. ";"
  champs = {}
  for c in string.gmatch(l, "([^;]*);") do champs[#champs + 1] = c end
  lmois = tonumber(string.sub(l, 6, 7))
  ltx = tonumber(champs[2])
  ltn = tonumber(champs[3])
  lhum = tonumber(champs[4])
  kdir = RANGS[champs[5]]
  lvent = tonumber(champs[6])
  lpluie = tonumber(champs[7])
  amplitude = ltx - ltn
  if ltn < 0 then gel = gel + 1 end
  rose[kdir] = rose[kdir] + lvent
  if ltx > 25 then temps = "chaud" else temps = "doux" end
  if ltn < 0 then temps = "froid" end
  if lpluie > 0 and lhum > 80 then temps = temps .. " et pluvieux" end
  lt = #temps
  if lvent > 60 then s = s + 3 end
  s = s + amplitude + lmois + lhum + lt + (lpluie * 10)
  i = i + 1
end
for k = 0, 7 do s = s + (rose[k] * (k + 1)) end
s = s + (gel * 100)
s = math.floor((s * 10) + 0.5)
print(string.format("%d", s))
