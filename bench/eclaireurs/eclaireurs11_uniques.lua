words = {[0]="pomme","poire","prune","pomme","cerise","figue","poire","datte","kiwi","melon","pomme","raisin","prune","mangue","citron","orange","kiwi","banane","figue","abricot","peche","nefle","coing","pomme","mure","cassis","groseille","myrtille","prune","orange","lime"}
st = {}
s = 0 r = 0
for q = 1, 1200 do
  r = r + 1
  n = 0
  i = 0
  for p = 1, 120 do
    i = i + 1
    w = words[(i * 7 + r) % 31]
    k = 0
    for x = 1, n do if st[x] == w then k = x break end end
    if k == 0 then n = n + 1 st[n] = w
    else s = s + k end
  end
  s = s + n * 1000
end
print(s)
