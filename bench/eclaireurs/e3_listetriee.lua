s = 0 x = 11
for r = 1, 135 do
  t = {} n = 0
  for e = 1, 200 do
    x = (x * 75 + 74) % 65537
    p = 0
    for q = 1, n do if t[q] > x then p = q break end end
    if p == 0 then n = n + 1 t[n] = x
    else table.insert(t, p, x) n = n + 1 end
  end
  med = t[100] bas = t[1] haut = t[n]
  for k = 2, 200 do
    u = t[k - 1] v = t[k]
    if u > v then s = s - 1000000 end
  end
  s = s + med + bas + haut + n
end
print(s)
