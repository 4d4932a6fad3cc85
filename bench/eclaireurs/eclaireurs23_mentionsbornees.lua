mentions = {[0] = 0, 0, 0, 0}
graine = 3
lignes = 0
for _ = 1, 12000 do
  somme = 0
  coef = 0
  for _ = 1, 8 do
    graine = ((graine * 1103) + 12345) % 32768
    note = graine % 21
    c = 1 + (graine // 64) % 3
    somme = somme + (note * c)
    coef = coef + c
  end
  brut = somme / coef
  if brut < 10 then m = 1 elseif brut > 14 then m = 3 else m = 2 end
  mentions[m] = mentions[m] + 1
  t = string.format("%.2f", brut)
  t = string.gsub(t, "0+$", "")
  t = string.gsub(t, "%.$", "")
  lignes = lignes + #t
end
s = (mentions[1] * 1000000) + (mentions[2] * 1000) + mentions[3] + lignes + 0 + 10 + 14 + 1 + 2 + 3
print(s)
