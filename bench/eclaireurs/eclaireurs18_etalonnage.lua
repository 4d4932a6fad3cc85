q = 99 s = 0 hors = 0
for capteur = 1, 8000 do
  q = (q * 1103 + 12345) % 32768
  a = 0.5 + (q % 200) / 100
  b = (q // 200) % 50 - 25
  sx = 0 sy = 0 sxx = 0 sxy = 0 syy = 0
  for i = 1, 40 do
    q = (q * 1103 + 12345) % 32768
    y = a * i + b + (q % 1000 - 500) / 100
    sx = sx + i
    sy = sy + y
    sxx = sxx + i * i
    sxy = sxy + i * y
    syy = syy + y * y
  end
  n = 40
  pente = (n * sxy - sx * sy) / (n * sxx - sx * sx)
  orig = (sy - pente * sx) / n
  r = (n * sxy - sx * sy) / math.sqrt((n * sxx - sx * sx) * (n * syy - sy * sy))
  if math.abs(pente - a) > 0.05 then hors = hors + 1 end
  s = s + pente + orig + r
end
s = s + hors * 1000
print(s)
