a = {}
for i = 0, 4 do a[i] = {} end
x = {}
q = 77 s = 0 ech = 0
for sys = 1, 3000 do
  for i = 0, 4 do
    for j = 0, 5 do
      q = (q * 1103 + 12345) % 32768
      a[i][j] = (q % 2001 - 1000) / 100
    end
  end
  for k = 0, 3 do
    p = k
    for i = k + 1, 4 do
      if math.abs(a[i][k]) > math.abs(a[p][k]) then p = i end
    end
    if p ~= k then
      ech = ech + 1
      a[k], a[p] = a[p], a[k]
    end
    for i = k + 1, 4 do
      f = a[i][k] / a[k][k]
      for j = k, 5 do a[i][j] = a[i][j] - f * a[k][j] end
    end
  end
  for i = 4, 0, -1 do
    t = a[i][5]
    for j = i + 1, 4 do t = t - a[i][j] * x[j] end
    x[i] = t / a[i][i]
    s = s + x[i] * (i + 1)
  end
end
s = s + ech * 1000
print(s)
