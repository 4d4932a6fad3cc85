bornes = {15, 30, 60, 120, 180, 240, 360, 720, 1440}
tarifs = {[0] = 0, 1.2, 2, 3.5, 6, 8, 9.5, 12, 16}
tr = {}
for k = 0, 8 do tr[k] = 0 end
q = 5 s = 0 lt = 0
for it = 1, 50000 do
  q = (q * 1103 + 12345) % 32768
  ent = q % 1440
  q = (q * 1103 + 12345) % 32768
  dur = 1 + (q // 4) % 900
  for k = 1, 9 do
    if bornes[k] >= dur then pos = k - 1 break end
  end
  prix = tarifs[pos]
  if ent >= 1200 or ent < 420 then prix = math.min(prix, 7)
  elseif dur > 600 then prix = prix + 5 end
  if (q // 4096) % 5 == 0 then prix = prix / 2 end
  s = s + prix
  tr[pos] = tr[pos] + 1
  t = (dur // 60) .. "h" .. string.format("%02d", dur % 60)
  lt = lt + #t
end
best = 0
for k = 1, 8 do
  if tr[k] > tr[best] then best = k end
end
s = math.floor(s * 100) * 10000000 + lt * 10 + best
print(s)
