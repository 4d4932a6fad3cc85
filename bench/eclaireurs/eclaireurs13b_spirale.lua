nn = 30
g = {}
for y = 0, nn - 1 do g[y] = {} end
dxs = {[0] = 1, 0, -1, 0}
dys = {[0] = 0, 1, 0, -1}
s = 0
for z = 1, 300 do
  for y = 0, nn - 1 do for x = 0, nn - 1 do g[y][x] = 0 end end
  x = 0 y = 0 dir = 0 dx = 1 dy = 0
  for k = 1, nn * nn - 1 do
    g[y][x] = k
    nx = x + dx ny = y + dy
    t = 0
    if nx < 0 or nx > nn - 1 or ny < 0 or ny > nn - 1 then
      t = 1
    elseif g[ny][nx] ~= 0 then
      t = 1
    end
    if t == 1 then
      dir = (dir + 1) % 4
      dx = dxs[dir] dy = dys[dir]
    end
    x = x + dx y = y + dy
  end
  g[y][x] = nn * nn
  for i = 0, nn - 1 do s = s + g[i][i] * (i + 1) + g[i][nn - 1 - i] end
end
print(s)
