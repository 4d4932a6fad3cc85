s = 0
i = 0
TAUX = {[0] = 20, 10, 5.5}
for _ = 1, 40000 do
  V1 = 1 + (i * 7) % 40
  V2 = ((i * 37) % 500) / 4
  V3 = TAUX[i % 3]
  V9 = i % 6
  V4 = V1 * V2
  V5 = V4 * V3 / 100
  V6 = V4 + V5
  V7 = (V1 * V1) // 7 + V1 % 13
  V8 = 2 ^ V9 + V7 * (V1 - 1)
  dernier = V8
  s = s + dernier + V6 + V6
  tva = V4 * V3 / 100
  k = i % 4
  if k == 0 then
    r = V1 * 3 + V9 ^ 2
  elseif k == 1 then
    q = (V1 + V9) * (V1 - V9)
    if q < 0 then r = -((-q) // 5) else r = q // 5 end
  elseif k == 2 then
    r = (V1 % 7) * 100 + V9
  else
    r = V7 - V1 * 2
  end
  s = s + r + tva
  i = i + 1
end
print(string.format("%.6f", s))
