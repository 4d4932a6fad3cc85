COMMANDES = {"Dupont", 1, 3, "SARL Leduc", 4, 12, "Martin", 2, 1, "Petit", 5, 2, "SA Moreau", 0, 25, "Bernard", 3, 4, "Dupont", 2, 2, "Sonia Roux", 1, 6, "Garnier", 4, 1, "SARL Leduc", 5, 8, "Martin", 0, 3, "FIN", 0, 0}
CATALOGUE = {"stylo bille", 120, "cahier A4", 350, "classeur", 480, "agrafeuse", 1290, "ramette papier", 590, "surligneur", 210}
CLIENTS = {"Dupont", "Martin", "SARL Leduc", "Bernard", "SA Moreau", "Petit", "Sonia Roux", "Garnier"}
s = 0
tot = {}
for k = 0, 7 do tot[k] = 0 end
tour = 0
ptr = 1
for it = 1, 4000 do
  nb = 0
  repeat
    client, produit, qte = COMMANDES[ptr], COMMANDES[ptr + 1], COMMANDES[ptr + 2]
    ptr = ptr + 3
    if ptr > #COMMANDES then ptr = 1 end
    fin = (string.upper(client) == "FIN") and 1 or 0
    if fin == 0 then
      k = (produit + tour) % 6
      lib, prix = CATALOGUE[k * 2 + 1], CATALOGUE[k * 2 + 2]
      montant = qte * prix
      if string.sub(client, 1, 1) == "S" then montant = math.floor(montant * 0.9) end
      for n = 1, #CLIENTS do
        if string.lower(CLIENTS[n]) == string.lower(client) then kc = n - 1 break end
      end
      tot[kc] = tot[kc] + montant
      bl = client .. ": " .. lib .. " x" .. string.format("%d", qte)
      lb = #bl
      s = s + lb + montant
      nb = nb + 1
    end
  until fin ~= 0
  s = s + (nb * 3)
  tour = tour + 1
end
for k = 0, 7 do s = s + tot[k] % 9973 end
print(s)
