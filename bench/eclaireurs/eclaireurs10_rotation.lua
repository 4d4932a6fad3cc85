a = {} b = {}
for i = 0, 15 do a[i] = {} b[i] = {} end
for i = 0, 15 do
  for j = 0, 15 do a[i][j] = math.fmod(i * 5 + (j * 3), 17) end
end
s = 0
for r = 1, 3200 do
  for i = 0, 15 do
    for j = 0, 15 do b[j][15 - i] = a[i][j] + 1 end
  end
  for i = 0, 15 do
    s = s + (b[i][i] * (i + 1)) - b[i][15 - i]
    for j = 0, 15 do a[i][j] = math.fmod(b[i][j] + b[15 - j][i], 17) end
  end
end
print(s)
