px = {} py = {} pz = {}
q = 41
for i = 0, 63 do
  q = (q * 1103 + 12345) % 32768
  px[i] = q % 41 - 20
  q = (q * 1103 + 12345) % 32768
  py[i] = q % 41 - 20
  q = (q * 1103 + 12345) % 32768
  pz[i] = q % 41 - 20
end
function vectoriel(x1, y1, z1, x2, y2, z2)
  return y1 * z2 - z1 * y2, z1 * x2 - x1 * z2, x1 * y2 - y1 * x2
end
function scalaire(x1, y1, z1, x2, y2, z2)
  return x1 * x2 + y1 * y2 + z1 * z2
end
s = 0
for r = 1, 1200 do
  for i = 0, 61 do
    a = i b = i + 1 c = i + 2
    nx, ny, nz = vectoriel(px[b] - px[a], py[b] - py[a], pz[b] - pz[a], px[c] - px[a], py[c] - py[a], pz[c] - pz[a])
    d = scalaire(nx, ny, nz, 3, -4, 12)
    if d > 0 then s = s + d else s = s - math.abs(nx) - math.abs(ny) - math.abs(nz) end
  end
end
print(s)
