s = 0
q = 3
for b = 1, 300 do
  t = {}
  for i = 1, 400 do
    q = (q * 1103 + 12345) % 32768
    t[i] = q % 1000
  end
  for i = 1, 400 do t[i] = math.min(t[i], 900) end
  for i = 1, 400 do t[i] = math.max(t[i], 50) end
  table.sort(t)
  m = t[200]
  r = 0
  for i = 1, 400 do
    if t[i] >= 700 then r = i break end
  end
  s = s + m + r + t[1] + t[400]
end
print(s)
