seuils = {[0] = 0, 10000, 26000, 75000, 110000, 1000000}
taux = {[0] = 0, 11, 30, 41, 45, 45}
s = 0
q = 31
for i = 1, 40000 do
  q = (q * 1103 + 12345) % 32768
  r = q * 4 + q % 17 + 1
  k = -1
  for j = 0, 4 do
    if seuils[j] < r then k = j end
  end
  t = 0
  for j = 0, k do
    t = t + (math.min(r, seuils[j + 1]) - seuils[j]) * taux[j] / 100
  end
  s = s + math.floor(t)
end
print(s)
