sujets = {[0] = "facture", "relance", "devis", "URGENT commande", "reclamation", "livraison", "urgent retour", "contrat"}
casier = {}
for k = 0, 5 do casier[k] = {} end
graine = 37
urg = 0
lots = 0
premiers = 0
longueurs = 0
vides = 0
for _ = 1, 30000 do
  graine = ((graine * 1103) + 12345) % 32768
  k = graine % 6
  sujet = sujets[(graine // 8) % 8]
  c = casier[k]
  c[#c + 1] = sujet
  if #c == 25 then
    n = #c
    for i = 1, n do
      if string.find(string.lower(c[i]), "urgent", 1, true) then urg = urg + 1 end
    end
    pr = c[1]
    for i = 2, n do
      if string.lower(c[i]) < string.lower(pr) then pr = c[i] end
    end
    premiers = premiers + #pr
    lr = n - 1
    for i = 1, n do lr = lr + #c[i] end
    longueurs = longueurs + lr + n
    casier[k] = {}
    y = -1
    for i = 0, 5 do
      if #casier[i] == 0 then y = i break end
    end
    if y < 0 then y = 6 end
    vides = vides + y
    lots = lots + 1
  end
end
s = (urg * 1000000) + (lots * 10000) + premiers + longueurs + vides + 7
print(s)
