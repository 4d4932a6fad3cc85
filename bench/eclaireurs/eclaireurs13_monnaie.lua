w = {}
for v = 0, 400 do w[v] = 0 end
p = {[0] = 1, 2, 5, 10, 20, 50}
s = 0
for q = 1, 20 do
m = 100
for z = 1, 60 do
  m = m + 5
  v = 1
  for r = 1, m do
    w[v] = 0
    v = v + 1
  end
  w[0] = 1
  k = 0
  for r = 1, 6 do
    c = p[k]
    v = c
    for t = 1, m - c + 1 do
      w[v] = w[v] + w[v - c]
      v = v + 1
    end
    k = k + 1
  end
  s = s + w[m]
end
end
print(string.format("%.17g", s))
