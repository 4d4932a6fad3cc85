lisse = {} bas = {} haut = {} alarmes = {}
q = 5
s = 0
for i = 0, 3 do lisse[i] = 500 bas[i] = 1000 haut[i] = 0 alarmes[i] = 0 end
function fix(x) if x < 0 then return -((-x) // 1) end return x // 1 end
for r = 1, 100000 do
  q = (q * 1103 + 12345) % 32768
  v0 = q % 1000
  v1 = (q // 3) % 1000
  v2 = (q // 7) % 1000
  v3 = (q * 3) % 1000
  l = lisse[0]
  l = l + fix((v0 - l) / 4)
  lisse[0] = l
  if l < bas[0] then bas[0] = l end
  if l > haut[0] then haut[0] = l end
  if math.abs(v0 - l) > 300 then alarmes[0] = alarmes[0] + 1 end
  l = lisse[1]
  l = l + fix((v1 - l) / 4)
  lisse[1] = l
  if l < bas[1] then bas[1] = l end
  if l > haut[1] then haut[1] = l end
  if math.abs(v1 - l) > 300 then alarmes[1] = alarmes[1] + 1 end
  l = lisse[2]
  l = l + fix((v2 - l) / 4)
  lisse[2] = l
  if l < bas[2] then bas[2] = l end
  if l > haut[2] then haut[2] = l end
  if math.abs(v2 - l) > 300 then alarmes[2] = alarmes[2] + 1 end
  l = lisse[3]
  l = l + fix((v3 - l) / 4)
  lisse[3] = l
  if l < bas[3] then bas[3] = l end
  if l > haut[3] then haut[3] = l end
  if math.abs(v3 - l) > 300 then alarmes[3] = alarmes[3] + 1 end
  m = fix((lisse[0] + lisse[1] + lisse[2] + lisse[3]) / 4)
  ecart = math.abs(lisse[0] - m) + math.abs(lisse[3] - m)
  if ecart > 400 then s = s + 1 end
  s = s + m % 10
end
s = s * 10000 + alarmes[0] + alarmes[1] + alarmes[2] + alarmes[3] + bas[1] + haut[2]
print(s)
