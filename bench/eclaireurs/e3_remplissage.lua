g = {} px = {} py = {}
for x = 0, 31 do g[x] = {} end
s = 0 r = 0
for e = 1, 180 do
  r = r + 1
  for x = 0, 31 do
    for y = 0, 31 do
      g[x][y] = 0
      if math.fmod(x * y + x + r, 7) == 0 then g[x][y] = 1 end
    end
  end
  for k = 0, 31 do
    g[0][k] = 1 g[31][k] = 1 g[k][0] = 1 g[k][31] = 1
  end
  sp = 1 px[1] = 1 py[1] = 1 g[1][1] = 2
  n = 0
  repeat
    x = px[sp] y = py[sp]
    sp = sp - 1
    n = n + 1
    if g[x + 1][y] == 0 then sp = sp + 1 px[sp] = x + 1 py[sp] = y g[x + 1][y] = 2 end
    if g[x - 1][y] == 0 then sp = sp + 1 px[sp] = x - 1 py[sp] = y g[x - 1][y] = 2 end
    if g[x][y + 1] == 0 then sp = sp + 1 px[sp] = x py[sp] = y + 1 g[x][y + 1] = 2 end
    if g[x][y - 1] == 0 then sp = sp + 1 px[sp] = x py[sp] = y - 1 g[x][y - 1] = 2 end
  until not (sp > 0)
  s = s + (n * r)
end
print(s)
