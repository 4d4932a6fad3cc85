cs = {}
for i = 0, 9 do cs[i] = {} for j = 0, 9 do cs[i][j] = 0 end end
q = 1
for k = 1, 120000 do
  q = (q * 1103 + 12345) % 32768
  x = (q % 1000) / 10 - 50
  q = (q * 1103 + 12345) % 32768
  y = (q % 997) / 10 - 50
  i = math.floor(x / 10) + 5
  j = math.floor(y / 10) + 5
  cs[i][j] = cs[i][j] + 1
end
s = 0
for i = 0, 9 do
  for j = 0, 9 do s = s + cs[i][j] * (i * 10 + j) end
end
print(s)
