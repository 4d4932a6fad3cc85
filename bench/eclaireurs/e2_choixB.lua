s = 0 i = 0
mois = {[0] = "JANVIER","Fevrier","mars","Avril","MAI","juin","Juillet","aout","SEPTEMBRE","octobre","Novembre","decembre"}
noms = {[0] = "janvier","fevrier","mars","avril","mai","juin","juillet","aout","septembre","octobre","novembre","decembre"}
pal = {[0] = 5,50,120,260,400,610,800,950}
for it = 1, 100000 do
  i = i + 1
  m = mois[i % 12]
  p = -1
  lm = string.lower(m)
  for k = 0, 11 do if noms[k] == lm then p = k break end end
  x = (i * 37) % 1000
  a = 0
  for k = 0, 7 do if pal[k] < x and (a == 0 or pal[k] > a) then a = pal[k] end end
  lo = x - 100 hi = x + 100
  g = -1 best = nil
  for k = 0, 7 do local v = pal[k] if v > lo and v < hi and (best == nil or v > best) then best = v g = k end end
  s = s + p + a + g
end
print(s)
