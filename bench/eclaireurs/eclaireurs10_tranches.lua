seuils = {[0]=0, 10000, 25000, 50000, 80000}
taux = {[0]=0, 10, 20, 30, 45}
s = 0 i = 0
for r = 1, 300000 do
  i = i + 1
  x = math.fmod(i * 791, 100000) + 1
  k = -1 b = 0
  for q = 0, 4 do
    if seuils[q] < x and (k < 0 or seuils[q] > seuils[k]) then k = q end
  end
  if k >= 0 then b = seuils[k] end
  t = taux[k] or 0
  s = s + ((x - b) * t / 100) + k
end
print(s)
