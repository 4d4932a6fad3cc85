cat = {100, "Pomme", 2.5, 101, "Poire", 3.1, 102, "Abricot", 4.2, 103, "Cerise", 6.8, 104, "Prune", 2.9, 105, "Figue", 5.5, 106, "Raisin", 3.7, 107, "Melon", 2.2, 108, "Peche", 4.4, 109, "Kiwi", 3.3, 110, "Mangue", 7.1, 111, "Citron", 1.9, 112, "Orange", 2.6, 113, "Coing", 4.8}
s = 0
l = 0
q = 3
for i = 1, 24000 do
  q = (q * 1103 + 12345) % 32768
  w = 100 + q % 14
  for j = 1, #cat, 3 do
    c, n, p = cat[j], cat[j + 1], cat[j + 2]
    if c == w then break end
  end
  s = s + p * (1 + q % 5)
  l = l + #n
end
s = s + l
print(string.format("%.10f", s))
