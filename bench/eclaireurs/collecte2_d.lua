d1 = {1, 2, 3}
d3 = {9, 10, 11, 12, 13, 14, 15, 16, 17}
s = 0
h = 5
p1 = 1 p2 = 1 p3 = 1
for r = 1, 200000 do
  v1 = d1[p1] if p1 == 3 then p1 = 1 else p1 = p1 + 1 end
  if p2 == 2 then v2 = h elseif p2 == 1 then v2 = 4 else v2 = p2 + 3 end
  if p2 == 5 then p2 = 1 else p2 = p2 + 1 end
  v3 = d3[p3] if p3 == 9 then p3 = 1 else p3 = p3 + 1 end
  v4 = d3[p3] if p3 == 9 then p3 = 1 else p3 = p3 + 1 end
  s = s + v1 + (v2 * v3) - v4
  h = s % 7
end
print(s)
