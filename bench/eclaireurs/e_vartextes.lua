rec = {}
for k = 0, 49 do rec[k] = "" end
s = 0 i = 0
for r = 1, 100000 do
  i = i + 1
  k = i % 50
  n = tostring((i * 7) % 100)
  rec[k] = n
  rec[k] = rec[k] .. ":ok"
  rr = rec[(i * 3) % 50]
  l = #rr
  p = -1
  for q = 0, 49 do if string.find(rec[q], "99:", 1, true) then p = q break end end
  s = s + l + p
end
print(s)
