cum = {[0]=0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334}
tq = {[0]=0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}
names = {[0]="dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"}
s = 0 i = 0
for r = 1, 150000 do
  i = i + 1
  y = 1900 + (i * 37) % 250
  mo = (i * 7) % 12 + 1
  dd = (i * 11) % 28 + 1
  if y % 400 == 0 then b = 1
  elseif y % 100 == 0 then b = 0
  elseif y % 4 == 0 then b = 1
  else b = 0 end
  c = cum[mo - 1]
  j = dd + c
  if mo > 2 then j = j + b end
  yy = y
  if mo < 3 then yy = y - 1 end
  q = tq[mo - 1]
  w = (yy + yy // 4 - yy // 100 + yy // 400 + q + dd) % 7
  n = names[w]
  ln = #n
  if n == "dimanche" then e = 1 else e = 0 end
  s = s + j * 7 + w + ln + e * 100
end
print(s)
