a = {} b = {} c = {}
for i = 0, 19 do a[i] = {} b[i] = {} c[i] = {} end
for i = 0, 19 do
  for j = 0, 19 do
    a[i][j] = math.fmod(i * 7 + (j * 3), 11) - 5
    b[i][j] = math.fmod(i * 5 + (j * 2) + 1, 13) - 6
  end
end
s = 0
for r = 1, 96 do
  for i = 0, 19 do
    for j = 0, 19 do
      t = 0
      for k = 0, 19 do t = t + (a[i][k] * b[k][j]) end
      c[i][j] = t
    end
  end
  for j = 0, 19 do
    for i = 0, 19 do
      s = s + (c[i][j] * (i + 1)) - j
      a[i][j] = math.fmod(c[i][j], 11) - 5
    end
  end
end
print(s)
