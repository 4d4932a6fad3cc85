s = 0
jt = {"lundi","mardi","mercredi","jeudi","vendredi","samedi","dimanche"}
nt = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8}
p1 = 1 p2 = 1
for r = 1, 700000 do
  j = jt[p1] p1 = p1 + 1 if p1 > 7 then p1 = 1 end
  l = #j
  v = nt[p2] p2 = p2 + 1 if p2 > 12 then p2 = 1 end
  w = nt[p2] p2 = p2 + 1 if p2 > 12 then p2 = 1 end
  s = s + l * v + w
end
print(s)
