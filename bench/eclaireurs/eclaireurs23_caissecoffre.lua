labels = {[0] = "pain", "lait", "oeufs", "cafe", "the"}
graine = 21
annul = 0
tot, cnt, lab = 0, 0, ""
ck_tot, ck_cnt = 0, 0
coffre, lettres, ventes = 0, 0, 0
for n = 0, 119999 do
  graine = ((graine * 1103) + 12345) % 32768
  m = 1 + graine % 200
  tot = tot + m
  cnt = cnt + 1
  lab = labels[(graine // 8) % 5]
  if n % 100 == 0 then
    ck_tot = tot
    ck_cnt = cnt
  end
  if graine % 97 == 0 then
    tot = ck_tot
    cnt = ck_cnt
    annul = annul + 1
  end
  if n % 1000 == 999 then
    coffre = coffre + tot
    lettres = lettres + #lab
    ventes = ventes + cnt
    der = lab
    tot, cnt = 0, 0
    ck_tot, ck_cnt = 0, 0
  end
end
s = coffre + (lettres * 1000000) + (ventes * 100) + (annul * 10) + #der
print(s)
