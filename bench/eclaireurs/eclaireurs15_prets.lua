titres = {"Germinal", "Candide", "Nana", "Bel-Ami", "Zadig", "Atala", "Adolphe", "Lorenzaccio", "Phedre", "Cinna", "Horace", "Esther"}
cherches = {[0] = "germinal", "CANDIDE", "nana", "bel-ami", "zadig", "atala", "adolphe", "lorenzaccio", "phedre", "cinna", "horace", "esther"}
comptes = {}
for k = 1, 12 do comptes[k] = 0 end
s = 0 q = 17
for z = 1, 160000 do
  q = (q * 1103 + 12345) % 32768
  c = string.lower(cherches[(q // 32) % 12])
  p = 0
  for k = 1, #titres do
    if string.lower(titres[k]) == c then p = k break end
  end
  n = comptes[p]
  comptes[p] = n + 1
  s = s + p * n
end
table.sort(titres, function(a, b) return string.lower(a) < string.lower(b) end)
for k = 1, 12 do
  s = s + k * #titres[k] + comptes[k]
end
print(s)
