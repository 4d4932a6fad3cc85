bac = {[0] = 0, 0, 0, 0, 0, 0, 0, 0}
q = 77
s = 0
for it = 1, 100000 do
  q = (q * 1103 + 12345) % 32768
  cp = 1000 + (q * 3) % 94000
  dep = cp // 1000
  poids = (q // 16) % 2000
  if q % 7 == 0 then urgent = 1 else urgent = 0 end
  b = 7
  if dep >= 75 and dep <= 78 then b = 0 end
  if dep == 91 or dep == 92 or dep == 93 or dep == 94 or dep == 95 then b = 1 end
  if dep >= 1 and dep <= 19 then b = 2 end
  if dep >= 20 and dep <= 39 then b = 3 end
  if dep == 13 or dep == 83 or dep == 84 or dep == 6 then b = 4 end
  if dep >= 40 and dep <= 69 and dep ~= 44 then b = 5 end
  if dep == 44 then b = 6 end
  if urgent ~= 0 or poids > 1500 then s = s + 3 else s = s + 1 end
  if poids < 20 then s = s + 2 end
  bac[b] = bac[b] + 1
end
s = s + bac[0] + bac[1] * 2 + bac[2] * 3 + bac[3] * 4 + bac[4] * 5 + bac[5] * 6 + bac[6] * 7 + bac[7] * 8
print(s)
