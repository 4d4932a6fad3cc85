cartes = {[0] = "or", "Argent", "aucune"}
jours = {[0] = "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"}
s = 0 q = 21
for z = 1, 60000 do
  q = (q * 1103 + 12345) % 32768
  age = (q // 4) % 90
  h = (q // 360) % 24
  carte = cartes[(q // 7) % 3]
  jour = jours[(q // 11) % 7]
  if age < 12 then p = 5 else p = 9 end
  if age >= 65 or h < 10 then r = 2 else r = 0 end
  if string.lower(carte) == "or" then m = 3 else m = 0 end
  if string.find(string.lower(jour), "di", 1, true) and string.lower(carte) ~= "aucune" then w = 4 else w = 0 end
  t = p - r - m + w
  if t > 8 then e = "cher" else e = "doux" end
  l = #e
  s = s + t * 10 + l
end
print(s)
