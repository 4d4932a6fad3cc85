noms = {[0] = "Durand", "Lefebvre", "Moreau", "Girard", "Andre"}
objets = {[0] = "colis", "facture", "commande"}
s = 0 q = 23 p = ""
for z = 1, 90000 do
  q = (q * 1103 + 12345) % 32768
  nom = noms[(q // 16) % 5]
  obj = objets[(q // 128) % 3]
  l = "Cher {n}/ votre {o} est prete. {n}/ merci."
  l = string.gsub(l, "{n}", nom)
  l = string.gsub(l, "{o}", obj)
  if string.lower(l) == string.lower(p) then e = 1 else e = 0 end
  k = #l
  s = s + k + e * 100
  p = l
end
print(s)
