X = {48.85, 45.76, 43.3, 43.6, 47.22, 48.58, 44.84, 50.63, 49.26, 48.11, 45.19, 47.32, 43.7, 42.7, 49.49, 47.9}
Y = {2.35, 4.83, 5.37, 1.44, -1.55, 7.75, -0.58, 3.06, 4.03, -1.68, 5.72, 5.04, 7.26, 2.9, 0.1, 1.9}
la = {}
lo = {}
d = {}
for i = 0, 15 do d[i] = {} end
vu = {}
rd = math.pi / 180
pi = math.pi
rad = 0
meilleure = 0
total = 0
for _ = 1, 30 do
  for k = 0, 15 do
    la[k] = (X[k + 1] + (total / 100000)) * rd
    lo[k] = Y[k + 1] * rd
  end
  for i = 0, 15 do
    for j = 0, 15 do
      h = (math.sin((la[j] - la[i]) / 2) * math.sin((la[j] - la[i]) / 2)) + (math.cos(la[i]) * math.cos(la[j]) * math.sin((lo[j] - lo[i]) / 2) * math.sin((lo[j] - lo[i]) / 2))
      d[i][j] = 2 * 6371 * math.asin(h ^ (1 / 2))
    end
  end
  meilleure = 1000000
  for dep = 0, 15 do
    for k = 0, 15 do vu[k] = 0 end
    c = dep
    vu[c] = 1
    long = 0
    for _ = 1, 15 do
      best = 1000000
      bk = -1
      for k = 0, 15 do
        if vu[k] == 0 and d[c][k] < best then
          best = d[c][k]
          bk = k
        end
      end
      long = long + best
      c = bk
      vu[c] = 1
    end
    long = long + d[c][dep]
    meilleure = math.min(meilleure, long)
  end
  total = total + meilleure
end
s = total + (rad * 1000) + pi
print(string.format("%.17g", s))
