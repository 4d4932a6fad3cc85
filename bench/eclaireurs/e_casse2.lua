s = 0 i = 0
words = {[0] = "Pomme", "poire", "CERISE", "abricot", "Framboise", "kiwi"}
for r = 1, 450000 do
  i = i + 1
  w = words[i % 6]
  w = string.upper(w)
  e1 = (w == "POIRE") and 1 or 0
  v = w
  v = string.lower(v)
  v = string.upper(string.sub(v, 1, 1)) .. string.sub(v, 2)
  e2 = (v == "Cerise") and 1 or 0
  e3 = (string.lower(w) == "kiwi") and 1 or 0
  l = #v
  s = s + e1 + e2 + e3 + l
end
print(s)
