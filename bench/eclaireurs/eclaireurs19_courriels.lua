SU = {[0] = "Reunion de lundi", "GRATUIT : votre cadeau", "Promo exceptionnelle", "Facture urgente", "Re: promo du mois", "Votre colis est arrive", "Urgent - compte bloque gratuit", "Compte rendu"}
EX = {[0] = "patron@societe.fr", "offres@vente.biz", "ami@courrier.fr", "service@banque.biz", "Patron@Societe.fr"}
function contient(a, b) return string.find(string.lower(a), b, 1, true) ~= nil end
q = 4
s = 0
spam = 0
doute = 0
boite = 0
imp = 0
for it = 1, 40000 do
  q = (q * 1103 + 12345) % 32768
  sujet = SU[q % 8]
  exp = EX[(q // 8) % 5]
  taille = (q // 4) % 3000
  k1 = contient(sujet, "gratuit") and 5 or 0
  k2 = (contient(sujet, "promo") or contient(exp, ".biz")) and 3 or 0
  k3 = (contient(sujet, "urgent") and taille > 1000) and 2 or 0
  k4 = (string.lower(exp) == "patron@societe.fr") and -4 or 0
  cat = (string.lower(exp) == "patron@societe.fr") and "Important" or "Normal"
  score = k1 + k2 + k3 + k4
  if score >= 7 then spam = spam + 1
  elseif score >= 3 then doute = doute + 1
  else
    boite = boite + 1
    imp = imp + #cat
  end
  s = s + score
end
s = s * 1000000 + spam * 10000 + doute * 100 + boite + imp
print(s)
