s = 0
stock, attente, delai, ruptures = {}, {}, {}, {}
for a = 0, 15 do
  stock[a] = 40 + (a * 5)
  attente[a] = 0
  delai[a] = 0
  ruptures[a] = 0
end
jour = 0
cout = 0
for it = 1, 3300 do
  for a = 0, 15 do
    demande = ((jour * 7) + (a * 13)) % 11 + a % 4
    if jour % 7 >= 5 then demande = demande * 2 end
    retour = 0
    if (jour + a) % 9 == 0 then retour = 2 end
    casse = (((jour * 3) + a) % 17 == 0) and 1 or 0
    if delai[a] > 0 then
      delai[a] = delai[a] - 1
      if delai[a] == 0 then
        stock[a] = stock[a] + attente[a]
        attente[a] = 0
      end
    end
    vendu = math.min(demande, stock[a])
    manque = demande - vendu
    stock[a] = stock[a] - vendu + retour - casse
    if stock[a] < 0 then stock[a] = 0 end
    if manque > 0 then
      ruptures[a] = ruptures[a] + 1
      cout = cout + (manque * 4)
    end
    moyenne = 6 + a % 4
    if jour % 7 >= 5 then moyenne = moyenne + 3 end
    securite = math.floor(moyenne * 1.5)
    pointcde = (moyenne * 3) + securite
    if stock[a] < pointcde and attente[a] == 0 then
      qe = math.floor((2 * moyenne * 365 * 40 / 2) ^ (1 / 2) + 0.5)
      if ruptures[a] > 3 then qe = qe + moyenne end
      attente[a] = qe
      delai[a] = 2 + a % 3
      cout = cout + 40
    end
    cout = cout + (stock[a] * 0.02)
    if stock[a] > 150 then cout = cout + 5 end
    s = s + vendu
  end
  jour = jour + 1
end
for a = 0, 15 do s = s + (stock[a] * 3) + (ruptures[a] * 7) end
s = s + math.floor(cout)
print(s)
