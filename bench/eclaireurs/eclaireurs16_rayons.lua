mots = {[0] = "arbre", "banc", "cerise", "dune", "epi", "figue", "grange", "houx"}
g = {}
s = 0
q = 2
for r = 1, 750 do
  for i = 0, 9 do g[i] = "" end
  for m = 1, 200 do
    q = (q * 1103 + 12345) % 32768
    w = mots[q % 8]
    k = (q // 8) % 10
    g[k] = g[k] .. w .. ";"
  end
  for i = 0, 9 do s = s + #g[i] * (i + 1) end
end
print(s)
