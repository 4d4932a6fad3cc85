temp = 180
cuissons = 0
controles = 0
alarmes = 0
nettoyages = 0
iv = {[0] = 7, 5, 30, 45}
function tache(k)
  if k == 0 then
    cuissons = cuissons + 1
    temp = temp - 3
  elseif k == 1 then
    controles = controles + 1
    if temp > 200 then
      iv[0] = 9
      temp = temp - 10
    elseif temp < 160 then
      iv[0] = 6
      temp = temp + 12
    else
      iv[0] = 7
    end
  elseif k == 2 then
    if temp > 215 then alarmes = alarmes + 1 end
  else
    nettoyages = nettoyages + 1
    temp = math.max(170, temp - 5)
  end
end
t = 1
for _ = 1, 80000 do
  temp = temp + (t * 7) % 11 - 5
  for k = 0, 3 do
    if t % iv[k] == 0 then tache(k) end
  end
  t = t + 1
end
s = (cuissons * 10) + controles + (alarmes * 100) + (nettoyages * 1000) + temp + 20 + 1 + 0
print(s)
