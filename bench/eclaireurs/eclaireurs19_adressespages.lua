T = {[0] = "Élection du délégué : résultats", "Où trouver un café à Noël ?", "L'été à la plage!", "Façade rénovée côté nord", "Crème brûlée & pâtisserie", "Les élèves de 3ème - îlot B", "Forêt d'hiver en Ardèche"}
ACC = {{"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"}, {"É", "e"}, {"à", "a"}, {"â", "a"}, {"ô", "o"}, {"û", "u"}, {"ù", "u"}, {"î", "i"}, {"ç", "c"}}
s = 0
i = 0
for it = 1, 5000 do
  u = T[i % 7]
  for a = 1, #ACC do u = string.gsub(u, ACC[a][1], ACC[a][2]) end
  u = string.lower(u)
  r = ""
  tiret = 0
  for k = 1, #u do
    c = string.sub(u, k, k)
    q = string.byte(c)
    if q >= 97 and q <= 122 then r = r .. c tiret = 0
    elseif q >= 48 and q <= 57 then r = r .. c tiret = 0
    elseif q == 32 or q == 39 or q == 45 then
      if tiret == 0 and #r > 0 then r = r .. "-" tiret = 1 end
    end
  end
  if tiret == 1 then r = string.sub(r, 1, #r - 1) end
  h = 0
  for k = 1, #r do h = (h * 31 + string.byte(r, k)) % 65521 end
  s = s + h + #r
  i = i + 1
end
print(s)
