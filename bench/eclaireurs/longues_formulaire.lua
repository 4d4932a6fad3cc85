q = 99
ok = 0
e1 = 0
e2 = 0
e3 = 0
e4 = 0
s = 0
for r = 1, 120000 do
  q = (q * 1103 + 12345) % 32768
  age = q % 110
  cp = (q * 7) % 99999
  tel = 600000000 + q * 3001
  montant = (q * 13) % 5000 - 200
  faute = 0
  if age < 18 then faute = 1 e1 = e1 + 1 end
  if age > 99 then faute = 1 e1 = e1 + 1 end
  c = tostring(cp)
  lc = #c
  if lc ~= 5 then faute = 1 e2 = e2 + 1 end
  dep = cp // 1000
  if dep == 20 then faute = 1 e2 = e2 + 1 end
  t = tostring(tel)
  lt = #t
  if lt ~= 9 then faute = 1 e3 = e3 + 1 end
  cle = tel % 97
  if cle == 0 then faute = 1 e3 = e3 + 1 end
  if montant < 0 then faute = 1 e4 = e4 + 1 montant = 0 end
  if montant > 4000 then faute = 1 e4 = e4 + 1 montant = 4000 end
  if faute == 0 then ok = ok + 1 s = s + montant end
end
s = s + ok * 3 + e1 * 5 + e2 * 7 + e3 * 11 + e4 * 13
print(s)
