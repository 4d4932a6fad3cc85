ph = {[0]="societe nationale des chemins de fer", "organisation des nations unies", "union europeenne de radio television", "agence spatiale europeenne", "bureau international des poids et mesures"}
tab = {}
s = 0 i = 0
for r = 1, 30000 do
  i = i + 1
  p = ph[i % 5]
  p = string.gsub(p, " ", "|")
  n = 0
  for w in string.gmatch(p, "[^|]+") do tab[n] = w n = n + 1 end
  g = ""
  k = 0
  for q = 1, n do
    w = tab[k]
    l = #w
    if l > 3 then
      a = string.sub(w, 1, 1)
      a = string.upper(a)
      g = g .. a
      w = string.upper(w)
      tab[k] = w
    end
    k = k + 1
  end
  q = table.concat(tab, "|", 0, n - 1)
  lg = #g
  lq = #q
  o = string.byte(g, 1) * 256 + string.byte(g, 2)
  s = s + lg * 1000 + lq + o
end
print(s)
