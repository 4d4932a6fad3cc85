s = 0 i = 0
words = {[0]="banane","Orange","kiwi","MANGUE","ananas"}
for k = 1, 450000 do
  i = i + 1
  w = words[i % 5]
  if string.find(string.lower(w), "an", 1, true) then c = 3 else c = 1 end
  if string.lower(w) == "kiwi" then r = "oui" else r = "non" end
  l = #r
  s = s + c + l
end
print(s)
