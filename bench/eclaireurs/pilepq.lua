st = {}
for i = 1, 300 do st[i] = tostring(i) .. "-abcdefghijklmnop" end
s = 0
for i = 1, 300000 do
  k = (i * 7) % 300 + 1
  w = st[k]
  s = s + #w
  st[(i * 11) % 300 + 1] = w
end
print(st[1] .. "/" .. st[150] .. "/" .. st[299] .. "/" .. s)
