function pgcd(a, b)
  while b ~= 0 do a, b = b, a % b end
  return a
end
function premier(n)
  if n < 2 then return 0 end
  local d = 2
  while d * d <= n do
    if n % d == 0 then return 0 end
    d = d + 1
  end
  return 1
end
function pair(n) return (n % 2 == 0) and 1 or 0 end
function sgn(x) if x > 0 then return 1 elseif x < 0 then return -1 else return 0 end end
chasseuses = 0
premieres = 0
equilibrees = 0
tours = 0
rapports = 0
for a = 12, 239 do
  for b = a + 1, 240 do
    g = pgcd(a, b)
    l = a * b // g
    if g == 1 then
      chasseuses = chasseuses + 1
      tours = tours + (l / a)
    elseif pair(g) == 1 then
      tours = tours + (l / b)
    end
    pr = premier(a) + premier(b)
    premieres = premieres + pr
    eq = ((pair(a) == pair(b)) and 1 or 0) + (1 - pair(a + b))
    equilibrees = equilibrees + eq
    r = (b / g) * 1000
    r = math.floor(r / (a / g))
    rapports = rapports + (r % 997) + sgn(pr - 1) ^ 2
  end
end
s = (chasseuses * 100000) + premieres + (equilibrees * 10) + tours + rapports
print(s)
