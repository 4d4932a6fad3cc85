LIGNES = {[0] = "250 g farine", "3 oeufs", "50 cl lait", "1.5 kg pommes", "20 g beurre", "2 c.s. sucre", "750 ml creme", "12 cl rhum"}
UNITES = {g = 0, kg = 1, ml = 2, cl = 3, l = 4, ["c.s."] = 5}
FACTEURS = {[0] = 1, 1, 1000, 1, 10, 1000, 1}
GENRES = {[0] = 0, 1, 1, 2, 2, 2, 3}
function ecrire(x)
  if x == math.floor(x) then return string.format("%d", x) end
  local t = string.format("%.9f", x)
  t = string.gsub(t, "0+$", "")
  t = string.gsub(t, "%.$", "")
  return t
end
function base(u, q)
  return q * FACTEURS[u + 1]
end
function recrire(u, q)
  local g = GENRES[u + 1]
  local v
  if g == 0 then
    v = math.floor(q + 0.99)
    quantite = ecrire(v)
  elseif g == 3 then
    v = math.floor((q * 2) + 0.5) / 2
    quantite = ecrire(v) .. " c.s."
  elseif q >= 1000 then
    v = math.floor((q / 100) + 0.5) / 10
    quantite = ecrire(v) .. " " .. ((g == 1) and "kg" or "l")
  else
    v = math.floor(q + 0.5)
    quantite = ecrire(v) .. " " .. ((g == 1) and "g" or "ml")
  end
  return v
end
function lire(ligne, pers)
  local e = string.find(ligne, " ", 1, true)
  local qte = tonumber(string.sub(ligne, 1, e - 1))
  local reste = string.sub(ligne, e + 1)
  local e2 = string.find(reste, " ", 1, true) or 0
  local unite = ""
  if e2 > 0 then unite = string.sub(reste, 1, e2 - 1) end
  local u = UNITES[unite] or -1
  local nom = reste
  if u >= 0 then nom = string.sub(reste, e2 + 1) end
  cumul = cumul + recrire(u, base(u, qte * pers / 4))
  resultat = quantite .. " " .. nom
  return u + 1
end
s = 0
cumul = 0
i = 0
for it = 1, 14000 do
  ligne = LIGNES[i % 8]
  pers = 2 + i % 9
  r = lire(ligne, pers)
  lr = #resultat
  k = string.byte(resultat, 1)
  s = s + lr + k + r
  i = i + 1
end
s = s + (math.floor(cumul * 10) / 10)
print(string.format('%.1f', s))
