TR = {250, 500, 1000, 2000, 5000, 10000, 30000}
Z0 = {4.5, 5.2, 6.8, 8.1, 12.4, 17.9, 26.5}
Z1 = {9.9, 11.3, 13.7, 16.2, 22.8, 31.5, 44}
Z2 = {14.2, 17.6, 21.4, 27.9, 38.3, 55.1, 79.9}
BO = {3, 6, 12, 20, 35, 50, 64}
SU = {0, 0, 0.5, 1, 2, 3.5, 5}
q = 9
s = 0
refus = 0
for it = 1, 60000 do
  q = (q * 1103 + 12345) % 32768
  w = 50 + (q * 7) % 32000
  zone = (q // 16) % 3
  vol = 1 + (q // 4) % 60
  t = nil
  for k = 1, #TR do if TR[k] > w then t = k break end end
  if t == nil then refus = refus + 1
  elseif zone == 0 then prix = Z0[t]
  elseif zone == 1 then prix = Z1[t]
  else prix = Z2[t] end
  if t then
    nb = nil
    for k = 1, #BO do if BO[k] > vol - 0.5 then nb = k break end end
    boite = BO[nb]
    sup = SU[nb]
    if boite * 200 > w then prix = prix * 1.2 end
    if zone == 2 and w > 5000 then sig = 3.5 else sig = 0 end
    prix = prix + sup + sig
    s = s + prix
  end
end
s = math.floor(s * 100) + refus
print(s)
