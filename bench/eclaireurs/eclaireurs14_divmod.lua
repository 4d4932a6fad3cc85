function divmod(n, b)
  return n // b, n % b
end
function chiffres(v, w)
  n = v b = w
  sm = 0 ct = 0
  repeat
    q, r = divmod(n, b)
    sm = sm + r
    ct = ct + 1
    n = q
  until not (n > 0)
  return sm, ct
end
s = 0 i = 0
for z = 1, 28000 do
  i = i + 1
  x, y = chiffres(i + 1000, 2 + i % 9)
  s = s + x * 100 + y
end
print(s)
