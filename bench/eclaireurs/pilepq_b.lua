st = {}
for i = 1, 300 do st[i] = tostring(i) end
s = 0
for i = 1, 300000 do
  k = (i * 7) % 300 + 1
  w = table.remove(st, k)
  w = string.sub(w, 1, 7)
  w = w .. "x"
  s = s + #w
  table.insert(st, (i * 13) % 299 + 1, w)
end
print(st[1] .. "/" .. st[150] .. "/" .. st[299] .. "/" .. s)
