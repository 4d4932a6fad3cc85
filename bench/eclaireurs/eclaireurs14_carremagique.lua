m = {}
for i = 0, 30 do m[i] = {} for j = 0, 30 do m[i][j] = 0 end end
s = 0 ok = 0
for z = 1, 30 do
  for n = 3, 29, 2 do
    for i = 0, n - 1 do for j = 0, n - 1 do m[i][j] = 0 end end
    x = 0 y = n // 2 k = 1
    for e = 1, n * n do
      m[x][y] = k
      k = k + 1
      nx = (x - 1 + n) % n
      ny = (y + 1) % n
      if m[nx][ny] ~= 0 then nx = (x + 1) % n ny = y end
      x = nx y = ny
    end
    mg = n * (n * n + 1) / 2
    bon = 1 d1 = 0 d2 = 0
    for i = 0, n - 1 do
      r = 0 c = 0
      for j = 0, n - 1 do r = r + m[i][j] c = c + m[j][i] end
      if r ~= mg then bon = 0 end
      if c ~= mg then bon = 0 end
      d1 = d1 + m[i][i]
      d2 = d2 + m[i][n - 1 - i]
    end
    if d1 ~= mg then bon = 0 end
    if d2 ~= mg then bon = 0 end
    ok = ok + bon
    s = s + m[0][0] + m[n - 1][n - 1] + m[n // 2][1]
  end
end
s = s * 1000 + ok
print(s)
