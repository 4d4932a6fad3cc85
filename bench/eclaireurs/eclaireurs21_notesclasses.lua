s = 0
for cl = 0, 1499 do
  n = {}
  for e = 1, 41 do
    n[e] = ((cl * 13) + (e * 29)) % 27 - 3 + ((e % 4) * 0.25)
  end
  for e = 1, 41 do
    v = math.min(n[e], 20)
    v = math.max(v, 0)
    v = v * 1.1
    v = math.min(v, 20)
    n[e] = math.floor(v)
  end
  table.sort(n)
  med = n[21]
  bas = n[1]
  haut = n[41]
  tot = 0
  for e = 5, 37 do tot = tot + n[e] end
  k = 0
  for e = 1, 41 do if n[e] >= 10 then k = e break end end
  recales = k - 1
  if k == 0 then recales = 41 end
  s = s + med + bas + haut + (tot / 33) + recales
end
print(string.format("%.6f", s))
