st = {}
n = 0
v3 = 0
s = 0
i = 0
for r = 1, 300000 do
  i = i + 1
  v3 = i
  y = v3
  if n < 1 then st[1] = 0 end
  n = 1
  st[1] = y
  z = st[1]
  s = s + z
end
print(s)
