phases = {[0] = 0, 0, 0, 0}
graine = 83
file = 0
passes = 0
attente = 0
rouges = 0
duree = 0
bloc = 1
iv = 1500
for _ = 1, 80000 do
  graine = ((graine * 1103) + 12345) % 32768
  file = file + graine % 4
  if bloc == 1 then
    k = math.min(file, 6)
    passes = passes + k
    file = file - k
    bloc = 2
    iv = 300
  elseif bloc == 2 then
    k = math.min(file, 1)
    passes = passes + k
    file = file - k
    bloc = 3
    iv = 1000 + (math.min(file, 50) * 100)
  else
    attente = attente + file
    rouges = rouges + 1
    if rouges >= 2 then
      rouges = 0
      bloc = 1
      iv = 1500
    elseif file > 8 then
      rouges = 0
      bloc = 1
      iv = 1200
    end
  end
  duree = duree + iv
  phases[bloc] = phases[bloc] + 20
end
s = passes + (attente * 3) + duree + phases[1] + (phases[2] * 7) + (phases[3] * 11) + 0 + file
print(s)
