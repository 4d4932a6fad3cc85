JOURS = {[0] = "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"}
MOIS = {"janvier", "fevrier", "mars", "avril", "mai", "juin", "juillet", "aout", "septembre", "octobre", "novembre", "decembre"}
LONGUEURS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}
s = 0
date = "27/02/1951"
fin = "03/03/2021"
js = 1
dimanches = 0
repeat
  j = tonumber(string.sub(date, 1, 2))
  m = tonumber(string.sub(date, 4, 5))
  a = tonumber(string.sub(date, 7, 10))
  nj = LONGUEURS[m]
  bis = 0
  if a % 4 == 0 then bis = 1 end
  if a % 100 == 0 then bis = 0 end
  if a % 400 == 0 then bis = 1 end
  if m == 2 and bis == 1 then nj = 29 end
  c = string.format("%d", j)
  if j == 1 then c = c .. "er" end
  l = JOURS[js] .. " " .. c .. " " .. MOIS[m] .. " " .. string.sub(date, 7, 10)
  ll = #l
  if js == 6 then dimanches = dimanches + 1 end
  s = s + ll
  j = j + 1
  if j > nj then
    j = 1
    m = m + 1
    if m > 12 then
      a = a + 1
      m = 1
    end
  end
  js = (js + 1) % 7
  date = ""
  if j < 10 then date = date .. "0" end
  date = date .. string.format("%d", j) .. "/"
  if m < 10 then date = date .. "0" end
  date = date .. string.format("%d", m) .. "/" .. string.format("%d", a)
until date == fin
s = s + (dimanches * 1000)
print(s)
