s = 0 i = 0 V1 = 0 V2 = 0
function s20(a, b)
  if a < 100 then return end
  q = math.floor(a / b)
  V1 = q V2 = a - q * b
end
for it = 1, 300000 do
  i = i + 1
  s20(i * 7, i % 9 + 2)
  s = s + V1 + V2 * 3
end
print(s)
