graine = 23
cumul = 0
for trimestre = 0, 3 do
  taux = 35 + (trimestre * 4)
  g = "V1*V2+V3*" .. tostring(taux)
  cumul = cumul + #g
  for _ = 1, 10000 do
    graine = ((graine * 1103) + 12345) % 32768
    V1 = 1 + graine % 60
    V2 = 3 + (graine // 64) % 40
    V3 = (graine // 8) % 9
    V4 = (graine // 512) % 16
    V5 = (V1 * V2) + (V3 * taux)
    V6 = V5 // 12
    V7 = V1 % 7
    V8 = (V1 & V4) + (V2 | 8)
    V9 = V5 ^ 2 / 1000
    risque = V9
    marge = (V1 * V2) - ((V3 // 2) ^ 2)
    prix = V5
    remise = V8
    controle = prix - (remise * 2) + (V6 % 5)
    cumul = cumul + V5 + V6 + V7 + V8 + math.floor(risque) + marge + controle
  end
end
s = cumul
print(s)
