JOURS = {[0] = "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"}
function julien(y, m, d)
  local a = (14 - m) // 12
  local yy = y + 4800 - a
  local mm = m + 12 * a - 3
  return d + (153 * mm + 2) // 5 + 365 * yy + yy // 4 - yy // 100 + yy // 400 - 32045
end
s = 0
y = 1900
for _ = 1, 2000 do
  jsuiv = julien(y + 1, 1, 1)
  jan = julien(y, 1, 1)
  for m = 1, 13 do
    d = 1
    if m == 13 then d = 31 end
    mm = math.min(m, 12)
    j1 = julien(y, mm, d)
    wd = j1 % 7 + 1
    jt = j1 - wd + 4
    if jt < jan then
      sem = (jt - julien(y - 1, 1, 1)) // 7 + 1
    elseif jt >= jsuiv then
      sem = 1
    else
      sem = (jt - jan) // 7 + 1
    end
    j15 = julien(y, mm, 15)
    jeudi = 1 + (3 - (wd - 1) + 7) % 7 + 21
    ln = #JOURS[j15 % 7]
    s = s + sem + jeudi + ln + (j15 - jan)
  end
  y = y + 1
end
print(s)
