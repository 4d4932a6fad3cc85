-- The formula texts read as the loops read them (translated once, kept by text).
dofile((arg[0]:match("^(.*)/") or ".") .. "/lua/formulestextes.lua")
s = 0
r = {[0] = "prix*qte", "prix*qte*[1-remise/100]", "prix*qte-remise*qte\\2", "[prix+1]*qte^2/[qte+1]"}
i = 0
for _ = 1, 60000 do
  prix = 5 + (i * 7) % 50
  qte = 1 + (i * 3) % 9
  remise = (i % 4) * 5
  cat = (i * 11) % 4
  f = r[cat]
  montant = VALEUR(f)
  poids = qte * 0.75
  p = "=3+POIDS#4*2"
  w = string.format("%d", math.floor(poids))
  p = string.gsub(p, "POIDS", w)
  port = VALEUR(p)
  s = s + montant + port
  i = i + 1
end
print(string.format("%.6f", s))
