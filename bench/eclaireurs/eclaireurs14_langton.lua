g = {}
for i = 0, 63 do g[i] = {} for j = 0, 63 do g[i][j] = 0 end end
vdx = {[0] = 0, 1, 0, -1}
vdy = {[0] = -1, 0, 1, 0}
x = 32 y = 32 d = 0 s = 0
for z = 1, 150000 do
  if g[x][y] == 0 then
    d = (d + 1) % 4
    g[x][y] = 1
  else
    d = (d + 3) % 4
    g[x][y] = 0
  end
  dx = vdx[d] dy = vdy[d]
  x = (x + dx + 64) % 64
  y = (y + dy + 64) % 64
  s = s + x
end
n = 0
for i = 0, 63 do for j = 0, 63 do n = n + g[i][j] end end
s = s * 10000 + n
print(s)
