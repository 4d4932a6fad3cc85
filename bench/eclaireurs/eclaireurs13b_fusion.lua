n = 600
a = {} b = {}
s = 0 x = 7
for z = 1, 30 do
  for i = 0, n - 1 do
    x = (x * 1103 + 12345) % 65536
    a[i] = x
  end
  w = 1
  repeat
    lo = 0
    repeat
      mid = math.min(lo + w, n)
      hi = math.min(lo + w + w, n)
      i = lo j = mid k = lo
      repeat
        if i < mid and j < hi then
          if a[i] <= a[j] then b[k] = a[i] i = i + 1
          else b[k] = a[j] j = j + 1 end
        elseif i < mid then b[k] = a[i] i = i + 1
        else b[k] = a[j] j = j + 1 end
        k = k + 1
      until not (k < hi)
      lo = hi
    until not (lo < n)
    for i = 0, n - 1 do a[i] = b[i] end
    w = w + w
  until not (w < n)
  for i = 1, n - 1 do
    if a[i - 1] > a[i] then s = s - 1000000 end
    s = s + a[i] * (i % 7)
  end
end
print(s)
