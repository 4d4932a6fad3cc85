function s30(v)
  x = v
  ds = 0 dn = 0 dmax = 0 dmin = 9
  repeat
    c = math.fmod(x, 10)
    x = x // 10
    ds = ds + c
    dn = dn + 1
    dmax = math.max(dmax, c)
    dmin = math.min(dmin, c)
  until not (x > 0)
  return ds, dn, dmax, dmin
end
function s20(v)
  a = v
  e1, e2, e3, e4 = s30(a)
  b = math.fmod(a, 40000)
  w1, w2, w3, w4 = s30(math.fmod(b * b + 7, 1000000))
  return w1 + e1, w2 + e2, (w3 * 10) + w4 - e4 + e3
end
s = 0 i = 0
for it = 1, 20000 do
  i = i + 1
  v1, v2, v3 = s20(i * 37)
  s = s + v1 + (v2 * 3) + v3
end
print(s)
