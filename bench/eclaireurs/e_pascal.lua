p = {} s = 0
for i = 0, 80 do p[i] = {} for j = 0, 80 do p[i][j] = 0 end end
for r = 1, 300 do
  p[0][0] = 1
  for i = 1, 80 do
    p[i][0] = 1
    for j = 1, i do p[i][j] = (p[i - 1][j - 1] + p[i - 1][j]) % 1000 end
    s = s + p[i][i // 2]
  end
end
print(s)
