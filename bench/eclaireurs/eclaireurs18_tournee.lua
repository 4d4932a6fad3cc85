px = {} py = {} fait = {}
q = 606 s = 0
for jour = 1, 800 do
  for i = 0, 24 do
    q = (q * 1103 + 12345) % 32768
    px[i] = q % 100 - 50
    py[i] = (q // 128) % 100 - 50
    fait[i] = 0
  end
  x = 0 y = 0 dist = 0
  for etape = 1, 25 do
    best = -1 bd = 1000
    for i = 0, 24 do
      if fait[i] == 0 then
        d = math.abs(px[i] - x) + math.abs(py[i] - y)
        if d < bd then best = i bd = d end
      end
    end
    fait[best] = 1
    dist = dist + bd
    x = px[best] y = py[best]
  end
  dist = dist + math.abs(x) + math.abs(y)
  s = s + dist
end
print(s)
