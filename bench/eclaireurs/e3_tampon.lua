msgs = {[0] = "alerte", "niveau bas", "pompe 2 en marche", "vanne fermee", "debit", "arret"}
z3 = {} z4 = {}
for i = 0, 255 do z3[i] = 0 z4[i] = 0 end
s = 0
for r = 1, 4000 do
  for i = 0, 255 do z3[i] = 0 end
  pos = 0
  k = 0
  for e = 1, 6 do
    m = msgs[k]
    l = #m
    for j = 1, l do z3[pos + j - 1] = string.byte(m, j) end
    z3[pos + l] = 0
    pos = pos + l + 1
    k = k + 1
  end
  for j = 0, pos - 1 do z4[j] = z3[j] end
  ok = 1
  p = 0
  for e = 1, 6 do
    l = 0
    while z4[p + l] ~= 0 do l = l + 1 end
    s = s + l + p
    p = p + l + 1
  end
  b = z4[s % 50]
  sz = 256
  s = s + b + sz + ok
end
print(s)
