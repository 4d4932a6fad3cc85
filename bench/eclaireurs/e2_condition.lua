s = 0 i = 0
for it = 1, 250000 do
  i = i + 1
  x = (i * 17) % 200
  y = (i * 29) % 150
  if x < y then r = "petit" else r = "grand" end
  if x >= 50 or y == 75 then q = "oui" else q = "non" end
  if string.lower(r) == "petit" and x > 100 then k = 3 else k = 7 end
  if string.find(string.lower(q), "u", 1, true) or y < 10 then z = "A" else z = "BB" end
  a = #r b = #z
  s = s + a + k + b
end
print(s)
