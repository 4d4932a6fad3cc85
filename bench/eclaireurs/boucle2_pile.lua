st = {}
n = 0
s = 0
i = 0
for r = 1, 300000 do
  i = i + 1
  k = i % 7
  n = 0
  n = n + 1 st[n] = k
  n = n + 1 st[n] = i
  v = 0
  for j = 1, n do
    if st[j] == i then v = j break end
  end
  x = st[n] n = n - 1
  s = s + v + x + k
end
print(s)
