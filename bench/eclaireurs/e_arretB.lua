t = {}
for i = 1, 1000 do t[i] = (i * 7919) % 1000 end
s = 0 x = 0
for k = 1, 80000 do
  x = (x + 337) % 1000
  i = 0
  c = 999
  while true do
    i = i + 1
    if t[i] > x then c = 0 end
    r = c
    if c == 0 then break end
    c = c - 1
  end
  s = s + i + r
end
print(s)
