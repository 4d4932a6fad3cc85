a = {} b = {} c = {}
s = 0 q = 5
for z = 1, 20 do
  for i = 0, 1499 do
    q = (q * 1103 + 12345) % 32768
    a[i] = q
  end
  e = 1
  for p = 1, 5 do
    for k = 0, 9 do c[k] = 0 end
    for i = 0, 1499 do
      k = (a[i] // e) % 10
      c[k] = c[k] + 1
    end
    for k = 1, 9 do c[k] = c[k] + c[k - 1] end
    for i = 1499, 0, -1 do
      k = (a[i] // e) % 10
      c[k] = c[k] - 1
      b[c[k]] = a[i]
    end
    for i = 0, 1499 do a[i] = b[i] end
    e = e * 10
  end
  for i = 1, 1499 do
    if a[i - 1] > a[i] then s = s - 1000000 end
    s = s + (a[i] * i) % 100
  end
end
print(s)
