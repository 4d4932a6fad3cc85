s = 0 V1 = 0
for r = 1, 375000 do
  V1 = V1 + 1
  V2 = V1 % 17
  x = (V1 % 7) * V2 + V1 // 3
  y = (V2 + 1) ^ 2 - V1 / 4
  s = s + x + y
end
print(s)
