m = {}
for k = 0, 19 do m[k] = "" end
s = 0 i = 0
for r = 1, 150000 do
  i = i + 1
  n = tostring(i) .. "-mot"
  m[i % 20] = n
  rr = m[(i * 3) % 20]
  l = #rr
  s = s + l
end
print(s)
