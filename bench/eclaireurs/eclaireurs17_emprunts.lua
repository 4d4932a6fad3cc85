s = 0
q = 149
for k = 1, 7200 do
  q = (q * 1103 + 12345) % 32768
  cap = 5000 + (q % 200) * 1000
  n = 12 * (1 + (q // 200) % 20)
  t = (0.01 + ((q // 4000) % 8) * 0.005) / 12
  m = math.floor(cap * t / (1 - (1 + t) ^ (-n)) * 100 + 0.5) / 100
  r = cap
  it = 0
  for j = 1, n do
    i = math.floor(r * t * 100 + 0.5) / 100
    p = m - i
    if p > r then p = r end
    r = r - p
    it = it + i
  end
  s = s + it + r + m
end
print(s)
