num = {} qte = {} prix = {}
q = 55
for i = 0, 199 do
  q = (q * 1103 + 12345) % 32768
  num[i] = 1000 + i
  qte[i] = q % 500
  prix[i] = 1 + ((q // 16) % 2000) / 100
end
s = 0 rup = 0 k = 0
for it = 1, 160000 do
  q = (q * 1103 + 12345) % 32768
  i = (q // 4) % 200
  mv = q % 41 - 20
  qt = qte[i]
  if qt + mv < 0 then rup = rup + 1 else qte[i] = qt + mv end
  k = k + 1
  if k == 2000 then
    k = 0
    val = 0 cher = 0 nc = 0
    for i = 0, 199 do
      qt = qte[i] pu = prix[i]
      val = val + qt * pu
      if qt > 0 and pu > cher then cher = pu nc = num[i] end
    end
    s = s + val + nc
  end
end
s = s + rup * 1000000
print(s)
