donnees = {"pommes", "fruits", 3, 2, "poireaux", "Legumes", 5, 1, "riz", "epicerie", 2, 3, "eau", "boissons", 6, 1,
  "poires", "FRUITS", 4, 3, "sel", "epicerie", 1, 1, "jus", "boissons", 2, 4, "choux", "legumes", 3, 2}
rayons = {"fruits", "legumes", "epicerie", "boissons"}
tot = {[0] = 0, 0, 0, 0}
ptr = 1
function lire()
  local v = donnees[ptr]
  ptr = ptr + 1
  if ptr > #donnees then ptr = 1 end
  return v
end
s = 0
for z = 1, 160000 do
  nom = lire() ray = lire() q = lire() pu = lire()
  r = -1
  for j = 1, 4 do if string.lower(ray) == rayons[j] then r = j - 1 break end end
  tot[r] = tot[r] + q * pu
  l = #nom
  s = s + l
end
s = s + tot[0] + tot[1] * 2 + tot[2] * 3 + tot[3] * 4
print(s)
