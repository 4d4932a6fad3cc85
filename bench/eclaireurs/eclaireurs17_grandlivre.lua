ecr = {
  {"banque", "D", 120}, {"caisse", "C", 45.5}, {"clients", "D", 980}, {"ventes", "C", 410},
  {"achats", "R", 0}, {"fournisseurs", "C", 620}, {"banque", "C", 75.25}, {"clients", "C", 300},
  {"caisse", "D", 12}, {"ventes", "D", 1500}, {"banque", "R", 0}, {"achats", "D", 88},
}
comptes = {banque = 0, caisse = 1, clients = 2, fournisseurs = 3, ventes = 4, achats = 5}
solde = {} nb = {}
for k = 0, 5 do solde[k] = 0 nb[k] = 0 end
for r = 1, 9000 do
  for i = 1, 12 do
    local e = ecr[i]
    c, t, m = e[1], e[2], e[3]
    k = comptes[c]
    if t == "D" then
      solde[k] = solde[k] + m
    elseif t == "C" then
      if m > 400 then m = m + 2.5 end
      solde[k] = solde[k] - m
    else
      local x = solde[k] * 1.001
      solde[k] = x >= 0 and math.floor(x) or math.ceil(x)
    end
    nb[k] = nb[k] + 1
  end
end
s = 0
for k = 0, 5 do s = s + solde[k] * (k + 1) + nb[k] end
print(s)
