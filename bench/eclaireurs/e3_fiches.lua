a = "poire|Pomme|abricot|Banane|cerise|ananas|kiwi|Mangue|figue|datte|citron|Orange|peche|prune|raisin|melon"
needles = {[0] = "an", "on", "er", "e", "ru"}
s = 0
for r = 1, 2500 do
  t = {}
  n = 0
  for w in string.gmatch(a, "[^|]+") do n = n + 1 t[n] = w end
  table.sort(t, function(x, y) return string.lower(x) < string.lower(y) end)
  k = 0
  for e = 1, 5 do
    m = needles[k]
    p = -1
    for i = 1, #t do
      if string.find(string.lower(t[i]), string.lower(m), 1, true) then p = i - 1 break end
    end
    f = t[p + 1]
    lf = #f
    s = s + (p * 10) + lf
    table.remove(t, p + 1)
    k = k + 1
  end
  nb = #t
  rr = table.concat(t, "|")
  lr = #rr
  s = s + nb + lr
end
print(s)
