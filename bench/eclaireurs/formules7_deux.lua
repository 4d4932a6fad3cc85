s = 0
for i = 1, 200000 do
  V1 = i
  V2 = i + 3
  V3 = V1 * V1 - V2 * 5 + 7
  r = V3 / 2 + V1 * 3
  s = s + r
end
print(s)
