t = {}
u = {}
for i = 0, 25 do
  t[i] = {}
  u[i] = {}
  for j = 0, 25 do t[i][j] = 0; u[i][j] = 0 end
end
for i = 0, 25 do
  t[i][0] = 100
  u[i][0] = 100
  t[0][i] = 40
  u[0][i] = 40
end
ecarts = 0
chaud = 0
for _ = 1, 110 do
  for i = 1, 24 do
    for j = 1, 24 do
      u[i][j] = (t[i - 1][j] + t[i + 1][j] + t[i][j - 1] + t[i][j + 1]) / 4
    end
  end
  e = 0
  for d = 2, 48 do
    i0 = math.max(1, d - 24)
    for i = i0, math.min(d - 1, 24) do
      j = d - i
      e = e + math.abs(u[i][j] - t[i][j])
      t[i][j] = u[i][j]
    end
  end
  ecarts = ecarts + e
  m = 0
  for j = 1, 24 do m = math.max(m, t[12][j]) end
  chaud = chaud + m
end
s = ecarts + chaud + t[12][12]
print(string.format("%.17g", s))
