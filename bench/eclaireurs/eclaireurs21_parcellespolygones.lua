s = 0
p = {}
dedans = 0
for parc = 0, 149 do
  for k = 0, 11 do
    ang = math.rad(k * 30 + 7)
    ray = 50 + ((parc * 7) + (k * 13)) % 30
    p[k] = {ray * math.cos(ang), ray * math.sin(ang)}
  end
  aire = 0
  per = 0
  for k = 0, 11 do
    j = k + 1
    if j == 12 then j = 0 end
    aire = aire + (p[k][1] * p[j][2] - p[j][1] * p[k][2])
    dx = p[j][1] - p[k][1]
    dy = p[j][2] - p[k][2]
    per = per + math.sqrt(dx * dx + dy * dy)
  end
  aire = math.abs(aire) / 2
  xi = 0
  for q = 0, 39 do
    px = ((q * 17) + parc) % 140 - 69.5
    py = ((q * 29) + (parc * 3)) % 140 - 69.5
    c = 0
    j = 11
    for k = 0, 11 do
      ak = (p[k][2] > py) and 1 or 0
      aj = (p[j][2] > py) and 1 or 0
      if ak ~= aj then
        xi = ((p[j][1] - p[k][1]) * (py - p[k][2])) / (p[j][2] - p[k][2]) + p[k][1]
      end
      if ak ~= aj and px < xi then c = c + 1 end
      j = k
    end
    if c % 2 == 1 then dedans = dedans + 1 end
  end
  s = s + aire + per
end
s = s + (dedans * 1000)
print(string.format("%.6f", s))
