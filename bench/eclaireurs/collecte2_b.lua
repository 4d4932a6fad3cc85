d1 = {2, 3, 5, 7, 11, 13, 17}
d2 = {"rouge", 4, 6, "vert", 1, 9}
s = 0
p1 = 1
for r = 1, 200000 do
  x = d1[p1] if p1 == 7 then p1 = 1 else p1 = p1 + 1 end
  y = d1[p1] if p1 == 7 then p1 = 1 else p1 = p1 + 1 end
  k = d2[1] z = d2[2] w = d2[3]
  u = d1[p1] if p1 == 7 then p1 = 1 else p1 = p1 + 1 end
  s = s + (x * y) + z - w + u
end
print(s)
