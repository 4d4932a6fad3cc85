g = {}
for i = 0, 63 do g[i] = {} for j = 0, 63 do g[i][j] = 0 end end
function sgn(v) if v > 0 then return 1 elseif v < 0 then return -1 else return 0 end end
q = 7 s = 0
for z = 1, 10000 do
  q = (q * 1103 + 12345) % 32768 x0 = q % 64
  q = (q * 1103 + 12345) % 32768 y0 = q % 64
  q = (q * 1103 + 12345) % 32768 x1 = q % 64
  q = (q * 1103 + 12345) % 32768 y1 = q % 64
  dx = math.abs(x1 - x0) dy = math.abs(y1 - y0)
  sx = sgn(x1 - x0) sy = sgn(y1 - y0)
  er = dx - dy
  x = x0 y = y0
  while true do
    g[x][y] = g[x][y] + 1
    if x == x1 and y == y1 then break end
    e2 = 2 * er
    if e2 > -dy then er = er - dy x = x + sx end
    if e2 < dx then er = er + dx y = y + sy end
  end
end
for i = 0, 63 do for j = 0, 63 do s = s + g[i][j] * (i + j + 1) end end
print(s)
