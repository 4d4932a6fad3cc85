copie = {}
for c = 0, 51 do copie[#copie + 1] = c end
q = 5
s = 0
pts = {}
for it = 1, 3000 do
  paquet = {}
  for k = 1, 52 do paquet[k] = copie[k] end
  q = (q * 1103 + 12345) % 32768
  coupe = 1 + q % 51
  for k = 1, coupe do
    x = table.remove(paquet)
    table.insert(paquet, 1, x)
  end
  for k = 1, 20 do
    q = (q * 1103 + 12345) % 32768
    p = 1 + q % 52
    r = 1 + (q // 64) % 51
    x = table.remove(paquet, p)
    table.insert(paquet, r, x)
  end
  pts[0] = 0 pts[1] = 0 pts[2] = 0 pts[3] = 0
  j = 0
  for k = 1, 20 do
    x = table.remove(paquet)
    v = x % 13 + 1
    if v > 10 then v = 10 end
    if v == 1 then v = 11 end
    pts[j % 4] = pts[j % 4] + v
    j = j + 1
  end
  mx = math.max(pts[0], pts[1], pts[2], pts[3])
  pos = 0
  for k = 1, #paquet do if paquet[k] == 0 then pos = k break end end
  s = s + mx * 100 + pos + #paquet
end
print(s)
