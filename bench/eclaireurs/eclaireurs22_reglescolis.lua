dests = {"Paris", "Ile de Re", "Corse", "Lyon", "Belle-Ile", "Brest", "Ile d'Yeu", "Corse du Sud"}
servs = {"express", "normal", "Express"}
function contient(a, b)
  return string.find(string.lower(a), string.lower(b), 1, true) ~= nil
end
cout = 0
etiquettes = 0
speciaux = 0
i = 0
for _ = 1, 10000 do
  poids = 1 + (i * 7) % 45
  dest = dests[(i * 3) % 8 + 1]
  serv = servs[i % 3 + 1]
  fragile = (i % 5 == 0)
  assure = (i % 7 == 0)
  special = (fragile and assure) and 1 or 0
  attention = (fragile or assure or poids > 40) and 1 or 0
  classe = (poids >= 20) and "lourd" or "leger"
  surtaxe = contient(dest, "ile") and 15 or 0
  transporteur = (contient(dest, "corse") or poids > 30) and 2 or 1
  forme = (poids < 5 and not fragile) and "lettre" or "colis"
  prio = (string.lower(serv) == "express" or attention ~= 0) and "prioritaire" or "standard"
  circ = (string.lower(serv) == "normal" and string.lower(dest) ~= "paris") and "circuit lent" or "circuit court"
  cout = cout + (poids * 0.8) + surtaxe + (transporteur * 4) + (attention * 3)
  speciaux = speciaux + special
  etiquettes = etiquettes + #classe + #forme + #prio + #circ
  i = i + 1
end
s = cout + (speciaux * 1000) + etiquettes
print(string.format("%.17g", s))
