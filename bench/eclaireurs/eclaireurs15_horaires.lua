donnees = {
  {"Nord", 6, 6, 40, 7, 15, 7, 58, 8, 30, 9, 5},
  {"Sud-Est", 4, 12, 5, 12, 50, 13, 42},
  {"Vallee", 8, 5, 30, 6, 0, 6, 45, 7, 10, 7, 40, 8, 20, 9, 0},
  {"Gare", 3, 18, 0, 18, 25},
}
s = 0
for r = 1, 12000 do
  for l = 1, 4 do
    local ligne = donnees[l]
    ptr = 1
    nom = ligne[ptr] n = ligne[ptr + 1] ptr = ptr + 2
    d = 0
    for j = 1, n - 1 do
      h = ligne[ptr] m = ligne[ptr + 1] ptr = ptr + 2
      t = h * 60 + m
      if d > 0 then s = s + (t - d) end
      d = t
    end
    nom = ligne[1]
    s = s + #nom
  end
end
print(s)
