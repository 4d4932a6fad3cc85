lst = {}
for k = 1, 60 do lst[k] = "" end
s = 0 i = 0
for r = 1, 100000 do
  i = i + 1
  n = tostring((i * 11) % 1000)
  lst[i % 60 + 1] = n
  rr = lst[(i * 7) % 60 + 1]
  l = #rr
  p = 0
  for q = 1, 60 do if string.lower(lst[q]) == "999" then p = q break end end
  s = s + l + p
end
print(s)
