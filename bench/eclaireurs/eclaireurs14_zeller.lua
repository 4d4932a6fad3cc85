noms = {[0] = "samedi", "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi"}
s = 0 v13 = 0
for y = 1600, 8799 do
  for m = 1, 12 do
    mm = m yy = y
    if m < 3 then mm = m + 12 yy = y - 1 end
    k = yy % 100
    j = yy // 100
    h = (13 + (13 * (mm + 1)) // 5 + k + k // 4 + j // 4 + 5 * j) % 7
    d = noms[h]
    l = #d
    s = s + l
    if d == "vendredi" then e = 1 else e = 0 end
    v13 = v13 + e
  end
end
s = s * 10000 + v13
print(s)
