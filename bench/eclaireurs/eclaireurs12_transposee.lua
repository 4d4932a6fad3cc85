g = {}
for i = 0, 39 do g[i] = {} end
s = 0 r = 0
for q = 1, 480 do
  r = r + 1
  i = 0
  for a = 1, 40 do
    j = 0
    for b = 1, 40 do
      g[i][j] = (i * 40 + j * 7 + r) % 101
      j = j + 1
    end
    i = i + 1
  end
  i = 0
  for a = 1, 39 do
    j = i + 1
    for b = 1, 39 - i do
      t = g[i][j]
      g[i][j] = g[j][i]
      g[j][i] = t
      j = j + 1
    end
    i = i + 1
  end
  k = 0
  for a = 1, 40 do
    s = s + g[k][3] * (k + 1) + g[5][k]
    k = k + 1
  end
end
print(s)
