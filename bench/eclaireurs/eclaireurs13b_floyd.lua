nn = 24
d = {}
for i = 0, nn - 1 do d[i] = {} end
s = 0
for z = 1, 32 do
  for i = 0, nn - 1 do
    for j = 0, nn - 1 do
      if i == j then d[i][j] = 0
      elseif (i + j * 3) % 5 == 0 then d[i][j] = 100000
      else d[i][j] = (i * 13 + j * 7) % 50 + 1 end
    end
  end
  for k = 0, nn - 1 do
    for i = 0, nn - 1 do
      dik = d[i][k]
      for j = 0, nn - 1 do
        if dik + d[k][j] < d[i][j] then d[i][j] = dik + d[k][j] end
      end
    end
  end
  for i = 0, nn - 1 do
    for j = 0, nn - 1 do s = s + d[i][j] end
  end
end
print(s)
