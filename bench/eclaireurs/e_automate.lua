t = {} u = {} g = {}
for i = 0, 201 do t[i] = 0 u[i] = 0 end
for i = 0, 7 do g[i] = 0 end
g[1] = 1 g[2] = 1 g[3] = 1 g[4] = 1
t[100] = 1
s = 0
for r = 1, 4000 do
  for i = 1, 200 do u[i] = g[t[i - 1] * 4 + t[i] * 2 + t[i + 1]] end
  for i = 1, 200 do t[i] = u[i] s = s + u[i] end
end
print(s)
