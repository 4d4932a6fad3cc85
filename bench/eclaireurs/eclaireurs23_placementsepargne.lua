function pgcd(a, b)
  while b ~= 0 do a, b = b, a % b end
  return a
end
graine = 91
finals = 0
continus = 0
doubles = 0
mensuels = 0
signes = 0
drapeaux = 0
paliers = 0
for _ = 1, 30000 do
  graine = ((graine * 1103) + 12345) % 32768
  c = 500 + ((graine % 200) * 50)
  r = 1 + (((graine // 64) % 40) / 8)
  n = 1 + (graine // 16) % 25
  f = c * (1 + (r / 100)) ^ n
  finals = finals + f
  continus = continus + (c * math.exp(r / 100 * n)) - f
  doubles = doubles - math.floor(-(math.log(2) / math.log(1 + (r / 100))))
  mensuels = mensuels + (1 + (r / 100)) ^ (1 / 12) - 1 + math.log(f / c)
  if f > 10000 then signes = signes + 1 elseif f < 10000 then signes = signes - 1 end
  if f > 10000 then d = 1 else d = 0 end
  if n <= 10 then e = 1 else e = 0 end
  if n % 2 == 1 then impair = 1 else impair = 0 end
  if n % 5 == 0 then cmp = 1 else cmp = 0 end
  drapeaux = drapeaux + d + (e * 2) + (impair * 4) + (cmp * 8) + (~n)
  paliers = paliers + pgcd(c, 1000) + (n * 12 // pgcd(n, 12))
end
s = finals + continus + (doubles * 10) + mensuels + (signes * 100) + drapeaux + paliers
print(string.format("%.17g", s))
