jours = {[0] = "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"}
function has(x, y) return string.find(string.lower(x), string.lower(y), 1, true) ~= nil end
s = 0 i = 0
for it = 1, 60000 do
  i = i + 1
  a = i % 3 b = i % 5 c = i % 7
  if a ~= 0 and b ~= 0 and c ~= 0 then t1 = 1 else t1 = 0 end
  if a - 1 ~= 0 or b - 2 ~= 0 then t2 = 1 else t2 = 0 end
  m = jours[c]
  if has(m, "me") and string.lower(m) ~= "samedi" then r = "oui" else r = "non" end
  l = #r
  if string.lower(m) == "mardi" or has(m, "ed") then k = 10 else k = 20 end
  s = s + t1 + (t2 * 2) + l + k
end
print(s)
