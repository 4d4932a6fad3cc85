D = {"Roman policier","livre",2,8.9,5.5,"Cahier","papeterie",6,2.35,20,"Stylo bille","Papeterie",12,0.95,20,"Puzzle","jeu",1,24.99,20,"Cartes","jeu",18,3.5,20,"Chocolat","alimentation",4,2.15,5.5,"Atlas","livre",1,32,5.5,"Farine","ALIMENTATION",3,1.2,5.5}
CAT = {livre = 0, papeterie = 1, jeu = 2, alimentation = 3}
function arrondi(x)
  local y = x * 100
  local e = math.floor(y)
  local d = y - e
  if d > 0.5 or (d == 0.5 and e % 2 == 1) then e = e + 1 end
  return e / 100
end
s = 0
nr = 0
f = 0
p = 0
for it = 1, 12000 do
  ht = 0
  tva = 0
  for l = 1, 8 do
    nom, cat, q, pu, taux = D[p + 1], D[p + 2], D[p + 3], D[p + 4], D[p + 5]
    p = (p + 5) % #D
    q = q + f % 5
    c = CAT[string.lower(cat)]
    if c == 0 then r = 0.05
    elseif c == 1 and q >= 10 then r = 0.15
    elseif c == 1 then r = 0.08
    elseif c == 2 or q > 20 then r = 0.1
    else r = 0 end
    ligne = arrondi(q * pu * (1 - r))
    ht = ht + ligne
    tva = tva + ligne * taux / 100
  end
  if ht > 400 then ht = ht * 0.98 tva = tva * 0.98 nr = nr + 1 end
  if ht < 150 then port = 6.9 else port = 0 end
  s = s + arrondi(ht + tva + port)
  f = f + 1
end
s = s + nr
print(string.format("%.6f", s))
