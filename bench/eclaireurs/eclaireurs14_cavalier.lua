b = {}
for i = 0, 11 do b[i] = {} end
mx = {[0] = 1, 2, 2, 1, -1, -2, -2, -1}
my = {[0] = 2, 1, -1, -2, -2, -1, 1, 2}
s = 0 t = 0 st = 0
for z = 1, 128 do
  for i = 0, 11 do for j = 0, 11 do
    b[i][j] = 1
    if i >= 2 and i <= 9 and j >= 2 and j <= 9 then b[i][j] = 0 end
  end end
  x = 2 + st % 8
  y = 2 + st // 8
  b[x][y] = 1
  n = 1
  repeat
    best = 9 bk = -1
    for k = 0, 7 do
      nx = x + mx[k] ny = y + my[k]
      if b[nx][ny] == 0 then
        c = 0
        for q = 0, 7 do c = c + 1 - b[nx + mx[q]][ny + my[q]] end
        if c < best then best = c bk = k end
      end
    end
    if bk >= 0 then
      x = x + mx[bk] y = y + my[bk]
      b[x][y] = 1
      n = n + 1
    end
  until not (bk >= 0)
  s = s + n
  if n == 64 then t = t + 1 end
  st = (st + 11) % 64
end
s = s + t * 100000
print(s)
