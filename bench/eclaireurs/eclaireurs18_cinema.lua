rangs = {[0] = 7, 8, 6, 9, 5, 10, 4, 11, 3, 12, 2, 13, 1, 14, 0}
salle = {}
for r = 0, 14 do
  salle[r] = {}
  for f = 0, 19 do salle[r][f] = 0 end
end
q = 123 s = 0 refus = 0 occ = 0 seances = 0
for it = 1, 6000 do
  q = (q * 1103 + 12345) % 32768
  k = 1 + (q // 32) % 6
  trouve = 0
  for ir = 0, 14 do
    r = rangs[ir]
    lib = 0
    for f0 = 0, 19 do
      f = f0
      if salle[r][f] == 0 then
        lib = lib + 1
        if lib == k then break end
      else
        lib = 0
      end
    end
    if lib == k then
      trouve = 1
      for g = f - k + 1, f do salle[r][g] = seances + 1 end
      occ = occ + k
      s = s + (r + 1) * k
      break
    end
  end
  if trouve == 0 then refus = refus + 1 end
  if trouve == 0 or occ >= 295 then
    seances = seances + 1
    s = s + occ
    occ = 0
    for r = 0, 14 do
      for f = 0, 19 do salle[r][f] = 0 end
    end
  end
end
s = ((s * 10000) + refus) * 1000 + seances
print(s)
