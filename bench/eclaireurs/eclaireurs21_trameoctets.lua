function signe16(v)
  if v >= 32768 then return v - 65536 end
  return v
end
s = 0
taille = 3100
for lot = 0, 399 do
  id, te, pr, ra = {}, {}, {}, {}
  for k = 0, 199 do
    g = ((lot * 200) + k) % 997
    id[k] = g % 256
    te[k] = signe16(40000 + g * 17)
    pr[k] = g * 1000 - 300000
    ra[k] = g / 8
  end
  fin = 200 * 15
  for k = 0, 199 do
    s = s + id[k] + te[k] + (pr[k] / 1000) + ra[k]
  end
  for j = 0, 49 do
    s = s + te[4 * j]
  end
  s = s + fin
end
s = s + taille
print(string.format("%.6f", s))
