lst = {}
for k = 1, 300 do lst[k] = 0 end
s = 0 i = 0 q = 0
for r = 1, 700000 do
  i = i + 1
  lst[i % 300 + 1] = (i * 7) % 1000
  v = lst[(i * 13) % 300 + 1]
  if i % 100 == 0 then
    q = 0
    for k = 1, 300 do if lst[k] > 990 then q = k break end end
  end
  s = s + v + q
end
print(s)
