s = 0
V1 = 0
for i = 1, 200000 do
  V1 = V1 + 0.5
  V2 = V1 / 2 + 1
  d = V1 / 4 + V2 * 3 - V1 * V2 / 8
  e = (V2 - V1) * 5 + V1 / 2
  s = s + d + e
end
print(s)
