g = {} c = {}
for i = 0, 40 do g[i] = {} c[i] = {} for j = 0, 40 do g[i][j] = 0 c[i][j] = 0 end end
s = 0 x = 3
for r = 1, 140 do
  for i = 1, 40 do
    for j = 1, 40 do
      x = (x * 75 + 74) % 65537
      g[i][j] = x % 100
      c[i][j] = g[i][j] + c[i - 1][j] + c[i][j - 1] - c[i - 1][j - 1]
    end
  end
  for b = 5, 40 do
    for a = 5, 40 do
      s = s + c[a][b] - c[a - 5][b] - c[a][b - 5] + c[a - 5][b - 5]
    end
  end
  s = s % 1000000007
end
print(s)
