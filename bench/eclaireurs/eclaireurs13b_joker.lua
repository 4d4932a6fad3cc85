mots = {[0] = "maison", "Raison", "saison", "maisons", "poison", "oison", "prison", "moisson"}
motifs = {[0] = "?aison", "m?is?n", "??ison", "?o?son", "pr?son"}
s = 0 i = 0
for z = 1, 60000 do
  i = i + 1
  w = mots[i % 8]
  p = motifs[(i * 3) % 5]
  lw = #w lp = #p
  ok = (lw == lp) and 1 or 0
  if ok == 1 then
    for j = 1, lw do
      a = string.sub(w, j, j)
      b = string.sub(p, j, j)
      q = (b == "?") and 1 or 0
      e = (string.lower(a) == string.lower(b)) and 1 or 0
      e = math.max(e, q)
      if e == 0 then
        ok = 0
        break
      end
    end
  end
  s = s + ok * (i % 13) + ok
end
print(s)
