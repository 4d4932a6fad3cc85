f = {}
s = 0
for h = 1, 2 do
m = 1
for q = 1, 640 do
  m = m + 1
  f[0] = 0
  f[1] = 1
  k = 1
  for p = 1, 3900 do
    k = k + 1
    f[k] = (f[k - 1] + f[k - 2]) % m
    if f[k] == 1 and f[k - 1] == 0 then break end
  end
  s = s + (k - 1)
end
end
print(s)
