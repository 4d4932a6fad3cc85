s = 0 q = 5
for r = 1, 2000 do
  st = {}
  for k = 1, 200 do q = (q * 1103 + 12345) % 32768 st[k] = q end
  table.sort(st)
  s = s + st[1] + st[100] + st[200]
end
print(s)
