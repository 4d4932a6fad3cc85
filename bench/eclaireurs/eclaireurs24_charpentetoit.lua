function premier(n)
  if n < 2 then return 0 end
  if n % 2 == 0 then return (n == 2) and 1 or 0 end
  local d = 3
  while d * d <= n do
    if n % d == 0 then return 0 end
    d = d + 2
  end
  return 1
end
function pgcd(a, b)
  while b ~= 0 do a, b = b, a % b end
  return a
end
rad = math.pi / 180
graine = 53
hauteurs = 0
chevrons = 0
ecarts = 0
entraxes = 0
decoupes = 0
renforts = 0
k = 1
for _ = 1, 25000 do
  graine = (graine * 1103 + 12345) % 32768
  portee = 4 + (graine // 8) % 12
  pente = 15 + (graine // 64) % 40
  demi = portee / 2
  h = demi * math.tan(pente * rad)
  c = math.sqrt(demi * demi + h * h)
  ecarts = ecarts + math.abs(math.atan(h / demi) / rad - pente) + math.abs(math.acos(demi / c) / rad - pente)
  hauteurs = hauteurs + h
  chevrons = chevrons + c
  e1 = (30 + (graine // 16) % 7) * 5
  e2 = 40 + ((graine // 4) % 4) * 10
  entraxes = entraxes + e1 * e2 // pgcd(e1, e2)
  decoupes = decoupes + math.floor(math.log(c * 100, 2))
  renforts = renforts + premier(k) * (portee % 2)
  k = k + 1
end
s = hauteurs + chevrons + ecarts * 1000000 + entraxes + decoupes + renforts
print(string.format("%.17g", s))
