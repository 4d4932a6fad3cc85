function pgcd(a, b)
  while b ~= 0 do a, b = b, a % b end
  return a
end
function premier(n)
  if n < 2 then return false end
  if n % 2 == 0 then return n == 2 end
  local k = 3
  while k * k <= n do
    if n % k == 0 then return false end
    k = k + 2
  end
  return true
end
s = 0
for a = 2, 601 do
  for b = a + 1, a + 100 do
    n = a + b
    g0 = pgcd(a, b)
    d = (a * b // g0) * g0
    g = pgcd(n, d)
    s = s + n // g + (d // g) % 1000
    if premier(d // g) then s = s + 5 end
    if (n // g) % 2 == 1 then s = s + 1 end
  end
end
print(s)
