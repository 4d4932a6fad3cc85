function texte(v)
  if v == math.floor(v) and math.abs(v) < 1e15 then return string.format("%d", v) end
  local t = string.format("%.9f", v)
  t = string.gsub(t, "0+$", "")
  t = string.gsub(t, "%.$", "")
  return t
end
noms = {"pommes", "poires", "cerises de saison", "lait", "fromage blanc", "Pain", "beurre doux", "miel", "the vert"}
total = 0
sous = 0
pains = 0
longueur = 0
rayon = 0
i = 0
for _ = 1, 5000 do
  k = (i * 7) % 9
  nom = noms[k + 1]
  q = 1 + (i * 13) % 40
  pu = ((i * 37) % 900) / 100
  m = q * pu
  l = nom
  if #l < 20 then l = l .. string.rep(" ", 20 - #l) end
  c = texte(q)
  if #c < 5 then c = string.rep(" ", 5 - #c) .. c end
  d = texte(m)
  if #d < 10 then d = string.rep(" ", 10 - #d) .. d end
  l = l .. c .. d
  longueur = longueur + #l
  if string.lower(nom) == "pain" then pains = pains + 1 end
  sous = sous + m
  total = total + m
  r = math.floor(i / 40)
  if r ~= rayon then
    t = "Sous-total " .. texte(sous)
    longueur = longueur + #t
    sous = 0
    rayon = r
  end
  i = i + 1
end
s = longueur + (pains * 1000) + total
print(string.format("%.17g", s))
