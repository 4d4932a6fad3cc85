function pgcd(a, b)
  etapes = etapes + 1
  if b == 0 then return a end
  return pgcd(b, a % b)
end
function cherche_entre(lo, hi)
  sondes = sondes + 1
  if lo > hi then return nil end
  local m = (lo + hi) // 2
  if t[m] == cherche then return m end
  if t[m] < cherche then lo = m + 1 end
  if t[m] > cherche then hi = m - 1 end
  local r = cherche_entre(lo, hi)
  if r == nil then return -1 end
  return r
end
s = 0
t = {}
for k = 0, 1000 do t[k] = k * 7 + k % 3 end
etapes = 0
sondes = 0
i = 0
for _ = 1, 6000 do
  a = 1 + (i * 7919) % 28000
  b = 1 + (i * 104729) % 17000
  g = pgcd(a, b)
  num = a / g
  den = b / g
  cherche = (i * 37) % 7100
  pos = cherche_entre(0, 1000)
  if pos == nil then pos = 0 end
  frac = 0
  if num < den then frac = math.floor((num * 1000) / den) end
  s = s + g + num + den + pos + frac
  i = i + 1
end
s = s + etapes + (sondes * 3)
print(string.format("%.6f", s))
