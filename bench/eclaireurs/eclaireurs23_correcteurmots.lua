tapes = {[0] = "mainson", "cheavl", "jardn", "fenetre", "vouture", "table", "chaize", "livr", "ordinatuer", "cuisinne"}
lexique = {[0] = "maison", "cheval", "jardin", "fenetre", "voiture", "table", "chaise", "livre", "ordinateur", "cuisine", "chemin", "voisin"}
d = {}
for i = 0, 12 do d[i] = {} end
ca = {}
cb = {}
s = 0
for tour = 0, 23 do
  for ti = 0, 9 do
    a = tapes[((tour * 3) + ti) % 10]
    la = #a
    for j = 1, la do ca[j] = string.byte(a, j) end
    best = 99
    bi = -1
    for di = 0, 11 do
      b = lexique[di]
      lb = #b
      for j = 1, lb do cb[j] = string.byte(b, j) end
      for i = 0, la do d[i][0] = i end
      for j = 0, lb do d[0][j] = j end
      for i = 1, la do
        for j = 1, lb do
          if ca[i] == cb[j] then cout = 0 else cout = 1 end
          d[i][j] = math.min(math.min(d[i - 1][j] + 1, d[i][j - 1] + 1), d[i - 1][j - 1] + cout)
        end
      end
      dist = d[la][lb]
      if dist < best then
        best = dist
        bi = di
      end
    end
    s = s + (best * 100) + bi
  end
end
print(s)
