compteur = {mn = 0, mx = 0, t = 0}
function ajoute(v)
  compteur.t = compteur.t + v
  if v < compteur.mn then compteur.mn = v end
  if v > compteur.mx then compteur.mx = v end
end
s = 0 q = 47
for r = 1, 4000 do
  for z = 1, 100 do
    q = (q * 1103 + 12345) % 32768
    ajoute((q // 4) % 1000)
  end
  s = s + compteur.mn + compteur.mx + compteur.t // 100
  compteur.mn = 1000 compteur.mx = -1 compteur.t = 0
end
print(s)
