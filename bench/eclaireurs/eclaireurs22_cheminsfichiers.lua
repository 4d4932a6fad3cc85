dossiers = {"C:\\Docs", "C:\\Docs\\Projets", "D:\\Sauvegardes\\2026", "C:\\Users\\Marie\\Projets\\Vexo", "E:\\Photos", "C:\\Temp", "D:\\Archives\\Projets"}
exts = {".TXT", ".doc", ".Csv", ".png", ".JPG", ".vx", "", ".bak"}
cats = {"txt", "doc", "csv", "png", "jpg", "vx"}
function arriere(t, c, p)
  for q = p, 1, -1 do
    if string.sub(t, q, q) == c then return q end
  end
  return 0
end
function categorie(e)
  for q = 1, #cats do
    if cats[q] == e then return q - 1 end
  end
  return -1
end
function dossier(t)
  local q = arriere(t, "\\", #t)
  return string.sub(t, 1, q - 1)
end
octets = {[0] = 0, 0, 0, 0, 0, 0, 0}
projets = 0
sansext = 0
longdossiers = 0
i = 0
for _ = 1, 4000 do
  k = (i * 5) % 7
  d = dossiers[k + 1]
  j = (i * 3) % 8
  x = exts[j + 1]
  p = d .. "\\fichier" .. tostring(i) .. x
  n = #p
  b = arriere(p, "\\", n)
  f = string.sub(p, n - (n - b) + 1)
  nf = #f
  pt = arriere(f, ".", nf)
  if pt > 0 then
    e = string.lower(string.sub(f, pt + 1))
    cat = categorie(e)
  else
    cat = -1
    sansext = sansext + 1
  end
  taille = 100 + (i * 7919) % 50000
  if cat >= 0 then octets[cat] = octets[cat] + taille end
  if cat < 0 then octets[6] = octets[6] + taille end
  if string.find(string.lower(p), "\\projets", 1, true) then projets = projets + 1 end
  longdossiers = longdossiers + #dossier(p)
  i = i + 1
end
s = 0
for k = 0, 6 do
  s = s + (octets[k] * (k + 1))
end
s = s + (projets * 100000) + (sansext * 1000) + longdossiers
print(s)
