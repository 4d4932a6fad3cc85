g = {[0] = {}, {}, {}}
q = 3
gx = 0 go = 0 nul = 0 sc = 0
for p = 1, 9000 do
  for r = 0, 2 do g[r][0] = 0 g[r][1] = 0 g[r][2] = 0 end
  j = 1
  cp = 0
  while true do
    q = (q * 1103 + 12345) % 32768
    m = q % 9
    while true do
      r = m // 3
      c = m % 3
      if g[r][c] == 0 then break end
      m = (m + 1) % 9
    end
    g[r][c] = j
    cp = cp + 1
    t = 3 * j
    a = g[r][0] + g[r][1] + g[r][2]
    b = g[0][c] + g[1][c] + g[2][c]
    d1 = g[0][0] + g[1][1] + g[2][2]
    d2 = g[0][2] + g[1][1] + g[2][0]
    if a == t or b == t or d1 == t or d2 == t then
      if j == 1 then gx = gx + 1 else go = go + 1 end
      sc = sc + cp
      break
    elseif cp == 9 then
      nul = nul + 1
      break
    else
      j = 5 - j
    end
  end
end
s = gx * 10000000 + go * 10000 + nul + sc * 7
print(s)
