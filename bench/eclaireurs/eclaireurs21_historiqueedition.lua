MOTS = {[0] = " rouge", " vert", "BLEU", " jaune", " noir", " Blanc"}
s = 0
pile = {}
copie = {}
doc = "titre"
c = 0
for _ = 1, 12000 do
  k = (c * 7) % 10
  if k < 7 then
    pile[#pile + 1] = doc
    doc = doc .. MOTS[c % 6]
    if #doc > 40 then doc = string.sub(doc, -20) end
    if #pile > 50 then table.remove(pile, 1) end
  elseif k < 9 then
    if #pile > 0 then doc = table.remove(pile) end
  else
    p = 0
    for j = 1, #pile do
      if string.find(string.lower(pile[j]), "bleu", 1, true) then p = j break end
    end
    if p > 0 then pile[p] = doc end
    s = s + p
  end
  if c % 100 == 99 then
    copie = {}
    for j = 1, #pile do copie[j] = pile[j] end
  elseif c % 370 == 369 then
    pile = {}
    for j = 1, #copie do pile[j] = copie[j] end
  end
  nh = #pile
  haut = pile[math.max(1, nh)] or ""
  s = s + #doc + nh + #haut
  c = c + 1
end
print(s)
