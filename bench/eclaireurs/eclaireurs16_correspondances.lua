function pgcd(a, b)
  while b ~= 0 do a, b = b, a % b end
  return a
end
function ppmc(a, b) return a // pgcd(a, b) * b end
s = 0
q = 21
for i = 1, 80000 do
  q = (q * 1103 + 12345) % 32768
  a = 2 + q % 59
  b = 2 + (q // 59) % 43
  c = 2 + (q // 7) % 31
  m = ppmc(ppmc(a, b), c)
  g = pgcd(a, b) + pgcd(b, c)
  s = (s + m + g) % 1000003
end
print(s)
