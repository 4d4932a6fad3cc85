q = 321 s = 0 rem = 0
for classe = 1, 4500 do
  notes = {}
  tot = 0
  for k = 1, 31 do
    q = (q * 1103 + 12345) % 32768
    n = ((q // 8) % 33 + 8) / 2
    notes[k] = n
    tot = tot + n
  end
  moy = tot / 31
  table.sort(notes)
  if moy < 12 then
    for k = 1, 31 do notes[k] = math.min(notes[k] + 2, 20) end
    rem = rem + 1
  end
  q1 = notes[8] med = notes[16] q3 = notes[24]
  p = 0
  for k = 1, 31 do
    if notes[k] >= 16 then p = k break end
  end
  if p > 0 then s = s + (32 - p) end
  s = s + med + (q3 - q1)
end
s = s * 10000 + rem
print(s)
