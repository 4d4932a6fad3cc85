seuils = {0, 1, 2, 5, 10, 20, 30, 50}
prix = {4.5, 6.2, 7.9, 9.9, 13.5, 17, 24, 31}
zones = {100, 250, 500, 1000}
s = 0 i = 0
for z = 1, 80000 do
  i = i + 1
  pd = (i * 37) % 600 / 10 + 0.05
  km = (i * 53) % 900 + 0.5
  p = -1
  for j = 1, 8 do if seuils[j] < pd then p = j - 1 end end
  pr = prix[p + 1]
  zk = 0 zp = -1
  for j = 1, 4 do if zones[j] > km then zk = zones[j] zp = j - 1 break end end
  pr = pr + zp * 1.5
  s = s + pr + zk / 100
end
print(string.format("%.17g", s))
