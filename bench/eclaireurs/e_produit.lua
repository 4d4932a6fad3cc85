a = {} b = {} c = {}
for i = 0, 23 do a[i] = {} b[i] = {} c[i] = {}
  for j = 0, 23 do a[i][j] = (i * j + 1) % 7 b[i][j] = (i + 2 * j) % 5 end end
s = 0
for r = 1, 200 do
  for i = 0, 23 do
    for j = 0, 23 do
      x = 0
      for k = 0, 23 do x = x + a[i][k] * b[k][j] end
      c[i][j] = x
      s = s + x
    end
  end
end
print(s)
