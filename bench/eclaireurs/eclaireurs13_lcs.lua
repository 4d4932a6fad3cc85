c = {}
for x = 0, 14 do c[x] = {} for y = 0, 14 do c[x][y] = 0 end end
u = {} w = {}
a = "abcde"
s = 0 i = 0
for z = 1, 3000 do
  i = i + 1
  p = "" q = ""
  x = 0
  for r = 1, 14 do
    x = x + 1
    k = (i * x * 7) % 5 + 1
    p = p .. string.sub(a, k, k)
    k = ((i + x) * 11) % 5 + 1
    q = q .. string.sub(a, k, k)
  end
  x = 0
  for r = 1, 14 do
    x = x + 1
    u[x] = string.byte(p, x)
    w[x] = string.byte(q, x)
  end
  x = 0
  for r = 1, 14 do
    x = x + 1
    y = 0
    for t = 1, 14 do
      y = y + 1
      if u[x] == w[y] then
        c[x][y] = c[x - 1][y - 1] + 1
      else
        c[x][y] = math.max(c[x - 1][y], c[x][y - 1])
      end
    end
  end
  s = s + c[14][14]
end
print(s)
