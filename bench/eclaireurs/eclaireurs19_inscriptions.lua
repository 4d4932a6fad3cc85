motifs = {[0] = 0, 0, 0, 0, 0, 0, 0}
q = 17
acc = 0
bonus = 0
for it = 1, 80000 do
  q = (q * 1103 + 12345) % 32768
  age = 12 + q % 70
  lg = (q // 7) % 16
  cp = (q * 3) % 99000
  cot = (q // 3) % 120
  prem = (q // 11) % 3
  raison = 0
  repeat
    if age < 18 then raison = 1 break end
    if lg < 3 then raison = 2 break
    elseif lg > 13 then raison = 3 break end
    if cp < 1000 then raison = 4 break
    elseif cp % 1000 == 0 then raison = 5 break end
    if prem == 0 then
      bonus = bonus + 1
      if cot >= 30 then
        bonus = bonus + cot / 10
      end
    else
      if age > 65 then bonus = bonus + 2 end
    end
    if cot < 20 and age < 25 then
      raison = 6
      break
    end
    acc = acc + 1
  until true
  motifs[raison] = motifs[raison] + 1
end
s = acc * 100000 + math.floor(bonus * 10) + motifs[1] * 3 + motifs[2] * 5 + motifs[3] * 7 + motifs[4] * 11 + motifs[5] * 13 + motifs[6] * 17
print(s)
