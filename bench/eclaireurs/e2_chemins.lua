c = {} d = {}
for i = 0, 40 do c[i] = {} d[i] = {} for j = 0, 40 do c[i][j] = (i * 31 + j * 17 + i * j) % 23 d[i][j] = 0 end end
s = 0
for r = 1, 300 do
  d[0][0] = c[0][0]
  for i = 1, 40 do
    d[i][0] = d[i-1][0] + c[i][0]
    d[0][i] = d[0][i-1] + c[0][i]
  end
  for i = 1, 40 do for j = 1, 40 do
    d[i][j] = math.min(d[i-1][j], d[i][j-1]) + c[i][j]
  end end
  s = s + d[40][40]
  k = (r * 7) % 41 m = (r * 11) % 41
  c[k][m] = c[k][m] + 5
end
print(s)
