cmds = {"PIECE", "PIECE", "CHOIX", "PIECE", "ANNULE", "CHOIX", "PIECE", "RECHARGE", "CHOIX", "PIECE", "BILAN"}
pieces = {[0] = 10, 20, 50, 100}
stock = {}
prix = {}
local p0 = {60, 80, 120, 150, 200}
for k = 0, 4 do
  stock[k] = 8
  prix[k] = p0[k + 1]
end
credit = 0
rendu = 0
ventes = 0
recette = 0
vides = 0
refus = 0
bilan = 0
niv = 0
i = 0
for _ = 1, 60000 do
  k = ((i * 7) + math.floor(i / 5)) % 11
  cmd = cmds[k + 1]
  if cmd == "PIECE" then
    v = pieces[i % 4]
    credit = credit + v
    if credit > 500 then rendu = rendu + credit - 500 end
    credit = math.min(credit, 500)
  elseif cmd == "CHOIX" then
    p = (i * 3) % 5
    if credit >= prix[p] and stock[p] > 0 then
      credit = credit - prix[p]
      stock[p] = stock[p] - 1
      ventes = ventes + 1
      recette = recette + prix[p]
    elseif stock[p] == 0 then
      vides = vides + 1
    else
      refus = refus + 1
    end
  elseif cmd == "ANNULE" then
    rendu = rendu + credit
    credit = 0
  elseif cmd == "RECHARGE" then
    for k = 0, 4 do
      stock[k] = math.max(stock[k], 8)
    end
  elseif cmd == "BILAN" then
    bilan = bilan + credit + ventes
  end
  if 100 >= credit then
    niv = niv + 1
  elseif 300 >= credit then
    niv = niv + 3
  else
    niv = niv + 7
  end
  i = i + 1
end
s = credit + rendu + (ventes * 1000) + recette + (vides * 7) + (refus * 3) + bilan + niv
print(s)
