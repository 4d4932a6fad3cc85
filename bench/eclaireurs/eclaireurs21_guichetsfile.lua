file = {}
tete = 1
g = {[0] = 0, 0, 0}
servis = 0
attente = 0
longues = 0
pire = 0
graine = 1
t = 0
for p = 0, 59999 do
  if t < 40000 then
    graine = (graine * 1103 + 12345) % 32768
    if graine % 10 < 3 then file[#file + 1] = t end
  end
  for k = 0, 2 do
    n = #file - tete + 1
    if g[k] <= t and n > 0 then
      arr = file[tete]
      tete = tete + 1
      w = t - arr
      duree = 2 + (arr * 7) % 9
      g[k] = t + duree
      if w > 20 or duree > 9 then
        longues = longues + 1
        pire = math.max(pire, w)
      end
      servis = servis + 1
      attente = attente + w
    end
  end
  n = #file - tete + 1
  reste = 59999 - p
  fin = (t >= 40000 and n == 0)
  t = t + 1
  if fin then break end
end
s = servis + attente + (longues * 1000) + (pire * 7) + t + reste
print(s)
