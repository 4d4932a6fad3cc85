list = {}
for q = 1, 50 do list[q] = 0 end
s = 0 i = 0
for r = 1, 400000 do
  i = i + 1
  k = (i * 13) % 50 + 1
  v = list[k]
  list[k] = v + (i % 7)
  if i % 1000 == 0 then
    t = i * 3 / 50
    p = 0
    for q = 1, 50 do if list[q] > t then p = q break end end
    s = s + p
  end
end
v = list[50]
s = s + v
print(s)
