n = 400
a = {} plo = {} phi = {}
dp = 0 s = 0 x = 11
function tri(l, h)
  lo = l hi = h
  if not (lo < hi) then return end
  repeat
    pv = a[hi]
    i = lo
    for j = lo, hi - 1 do
      if a[j] < pv then
        t = a[i] a[i] = a[j] a[j] = t
        i = i + 1
      end
    end
    t = a[i] a[i] = a[hi] a[hi] = t
    dp = dp + 1
    if i - lo < hi - i then
      plo[dp] = i + 1 phi[dp] = hi
      tri(lo, i - 1)
    else
      plo[dp] = lo phi[dp] = i - 1
      tri(i + 1, hi)
    end
    lo = plo[dp] hi = phi[dp]
    dp = dp - 1
  until not (lo < hi)
end
for z = 1, 80 do
  for i = 0, n - 1 do
    x = (x * 1103 + 12345) % 65536
    a[i] = x
  end
  tri(0, n - 1)
  for i = 1, n - 1 do
    if a[i - 1] > a[i] then s = s - 1000000 end
    s = s + a[i] * (i % 5)
  end
end
print(s)
