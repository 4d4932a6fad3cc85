g = {} h = {} q = 5
for i = 0, 31 do g[i] = {} h[i] = {} for j = 0, 31 do g[i][j] = 0 h[i][j] = 0 end end
for i = 1, 30 do for j = 1, 30 do
  q = (q * 1103 + 12345) % 32768
  g[i][j] = (q < 12000) and 1 or 0
end end
s = 0
for r = 1, 180 do
  for i = 1, 30 do for j = 1, 30 do
    n = g[i-1][j-1] + g[i-1][j] + g[i-1][j+1] + g[i][j-1] + g[i][j+1] + g[i+1][j-1] + g[i+1][j] + g[i+1][j+1]
    c = g[i][j]
    h[i][j] = 0
    if n == 3 then h[i][j] = 1 end
    if c ~= 0 and n == 2 then h[i][j] = 1 end
  end end
  for i = 1, 30 do for j = 1, 30 do g[i][j] = h[i][j] s = s + h[i][j] end end
end
print(s)
