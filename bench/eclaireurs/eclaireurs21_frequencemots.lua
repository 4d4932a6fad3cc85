A = {[0] = "Le chat", "le chien", "un oiseau", "La souris", "la vache", "un Chat"}
B = {[0] = "mange", "regarde", "poursuit", "ignore", "Mange"}
C = {[0] = "le fromage", "la souris", "un os", "le chat", "les graines", "la pluie", "le Fromage"}
s = 0
mots = {}
comptes = {}
i = 0
for _ = 1, 2500 do
  p = A[i % 6] .. " " .. B[(i * 7) % 5] .. " " .. C[(i * 13) % 7]
  for w in string.gmatch(p, "[^ ]+") do
    pos = -1
    lw = string.lower(w)
    for k = 1, #mots do
      if string.lower(mots[k]) == lw then pos = k - 1 break end
    end
    if pos < 0 then
      mots[#mots + 1] = w
      comptes[#comptes + 1] = 1
    else
      comptes[pos + 1] = comptes[pos + 1] + 1
      s = s + pos
    end
  end
  if i % 100 == 99 then
    for k = #mots, 1, -1 do
      if comptes[k] < 2 then
        table.remove(mots, k)
        table.remove(comptes, k)
      end
    end
    s = s + #mots
  end
  i = i + 1
end
table.sort(mots, function(x, y) return string.lower(x) < string.lower(y) end)
lex = table.concat(mots, "|")
s = s + #lex
print(s)
