g = {}
for x = 0, 20 do g[x] = {} end
cand = {}
pile = {}
ddx = {[0] = 2, 0, -2, 0} ddy = {[0] = 0, 2, 0, -2}
mdx = {[0] = 1, 0, -1, 0} mdy = {[0] = 0, 1, 0, -1}
q = 777 s = 0 cul = 0
for lab = 1, 150 do
  for x = 0, 20 do for y = 0, 20 do g[x][y] = 1 end end
  g[1][1] = 0
  pile = {101}
  while true do
    c = pile[#pile]
    cx = c // 100
    cy = c - cx * 100
    k = 0
    for d = 0, 3 do
      nx = cx + ddx[d] ny = cy + ddy[d]
      if nx > 0 and nx < 20 and ny > 0 and ny < 20 and g[nx][ny] == 1 then
        cand[k] = d
        k = k + 1
      end
    end
    if k == 0 then
      pile[#pile] = nil
    else
      q = (q * 1103 + 12345) % 32768
      d = cand[(q // 16) % k]
      g[cx + ddx[d] // 2][cy + ddy[d] // 2] = 0
      nx = cx + ddx[d] ny = cy + ddy[d]
      g[nx][ny] = 0
      pile[#pile + 1] = nx * 100 + ny
    end
    if #pile == 0 then break end
  end
  x = 1 y = 1 d = 0 pas = 0
  while true do
    e = 1
    for t = 1, 4 do
      nd = (d + e) % 4
      dx = mdx[nd] dy = mdy[nd]
      if g[x + dx][y + dy] == 0 then break end
      e = (e + 3) % 4
    end
    if e == 2 then cul = cul + 1 end
    d = nd
    x = x + dx y = y + dy
    pas = pas + 1
    if x == 19 and y == 19 then break end
  end
  s = s + pas
end
s = s * 100000 + cul
print(s)
