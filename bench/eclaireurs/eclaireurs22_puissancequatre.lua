b = {}
for x = 0, 6 do b[x] = {} end
h = {}
DX = {[0] = 1, 0, 1, 1}
DY = {[0] = 0, 1, 1, -1}
graine = 3
gains1 = 0
gains2 = 0
nuls = 0
coups = 0
for _ = 1, 300 do
  for x = 0, 6 do
    h[x] = 0
    for y = 0, 5 do b[x][y] = 0 end
  end
  p = 1
  gagne = 0
  n = 0
  repeat
    graine = ((graine * 1103) + 12345) % 32768
    c = (graine // 16) % 7
    while h[c] >= 6 do c = (c + 1) % 7 end
    r = h[c]
    b[c][r] = p
    h[c] = r + 1
    n = n + 1
    for d = 0, 3 do
      dx = DX[d]
      dy = DY[d]
      aligne = 1
      for sens = 1, -1, -2 do
        x = c + (dx * sens)
        y = r + (dy * sens)
        while x >= 0 and x <= 6 and y >= 0 and y <= 5 and b[x][y] == p do
          aligne = aligne + 1
          x = x + (dx * sens)
          y = y + (dy * sens)
        end
      end
      if aligne >= 4 then
        gagne = p
        break
      end
    end
    p = 3 - p
  until not (gagne == 0 and n < 42)
  if gagne == 1 then gains1 = gains1 + 1 end
  if gagne == 2 then gains2 = gains2 + 1 end
  if gagne == 0 then nuls = nuls + 1 end
  coups = coups + n
end
s = (gains1 * 1000000) + (gains2 * 1000) + nuls + (coups * 7)
print(s)
