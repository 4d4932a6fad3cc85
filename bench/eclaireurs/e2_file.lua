s = 0
for r = 1, 40 do
  q = {}
  for i = 1, 300 do q[#q + 1] = i end
  c = 0 n = 300
  repeat
    v = q[1]
    table.remove(q, 1)
    c = c + 1
    if c % 3 == 0 then s = s + v * c n = n - 1
    else q[#q + 1] = v end
  until not (n > 1)
  s = s + q[1]
end
print(s)
