g = {} c = {}
for i = 0, 39 do g[i] = {} c[i] = {} end
s = 0
for r = 1, 250 do
  for i = 0, 39 do
    for j = 0, 39 do
      if (i * 7 + j * 13 + r * 5) % 11 == 0 then g[i][j] = 1 else g[i][j] = 0 end
    end
  end
  g[0][0] = 0
  for i = 0, 39 do
    for j = 0, 39 do
      if g[i][j] == 1 then c[i][j] = 0
      elseif i == 0 then
        if j == 0 then c[i][j] = 1 else c[i][j] = c[i][j - 1] end
      elseif j == 0 then c[i][j] = c[i - 1][j]
      else c[i][j] = (c[i - 1][j] + c[i][j - 1]) % 1000003 end
    end
  end
  s = s + c[39][39] + c[20][30]
end
print(s)
