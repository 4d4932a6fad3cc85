g = {} dd = {} qx = {} qy = {}
for i = 0, 31 do g[i] = {} dd[i] = {}
  for j = 0, 31 do
    g[i][j] = 0
    if (j * 3 + i * 7) % 11 == 0 then g[i][j] = 1 end
    if i == 0 or i == 31 or j == 0 or j == 31 then g[i][j] = 1 end
  end
end
s = 0
for r = 1, 100 do
  for i = 0, 31 do for j = 0, 31 do dd[i][j] = -1 end end
  dd[1][1] = 0
  qx[0] = 1 qy[0] = 1
  h = 0 e = 1
  repeat
    x = qx[h] y = qy[h] h = h + 1
    k = dd[x][y] + 1
    if g[x - 1][y] == 0 and dd[x - 1][y] < 0 then dd[x - 1][y] = k qx[e] = x - 1 qy[e] = y e = e + 1 end
    if g[x + 1][y] == 0 and dd[x + 1][y] < 0 then dd[x + 1][y] = k qx[e] = x + 1 qy[e] = y e = e + 1 end
    if g[x][y - 1] == 0 and dd[x][y - 1] < 0 then dd[x][y - 1] = k qx[e] = x qy[e] = y - 1 e = e + 1 end
    if g[x][y + 1] == 0 and dd[x][y + 1] < 0 then dd[x][y + 1] = k qx[e] = x qy[e] = y + 1 e = e + 1 end
  until not (h < e)
  s = s + e + dd[30][30]
end
print(s)
