function sgn(x) if x > 0 then return 1 elseif x < 0 then return -1 else return 0 end end
function mesures(v1, v2, v3, v4, v5, v6)
  local d = math.sqrt((v3 - v1) ^ 2 + (v4 - v2) ^ 2)
  local r = math.abs(v3 - v1) + math.abs(v4 - v2)
  local z = math.floor((v6 - v5) * 100 + .5) / 100 * sgn(v6 - v5 + .001)
  return d, r, z
end
graine = 89
droites = 0
rues = 0
deniveles = 0
for _ = 1, 24000 do
  graine = (graine * 1103 + 12345) % 32768
  x1 = (graine // 4) % 300
  y1 = (graine // 16) % 200
  graine = (graine * 1103 + 12345) % 32768
  x2 = (graine // 4) % 300
  y2 = (graine // 16) % 200
  z1 = (graine % 97) / 7
  z2 = ((graine // 64) % 89) / 3
  a, b, c = mesures(x1, y1, x2, y2, z1, z2)
  droites = droites + a
  rues = rues + b
  deniveles = deniveles + c
end
s = droites + rues * 3 + deniveles * 7
print(string.format("%.17g", s))
