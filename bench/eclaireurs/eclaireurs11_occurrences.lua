lines = {[0]="le chat et le chien", "un chat noir et un chat blanc", "pas de chien ici", "chat chat chat", "la chatte du voisin"}
s = 0 i = 0
for r = 1, 120000 do
  i = i + 1
  l = lines[i % 5]
  c = 0
  p = 1
  repeat
    q = string.find(l, "chat", p, true) or 0
    p = q + 4
    if q > 0 then c = c + 1 end
  until q == 0
  l = string.gsub(l, "chat", "chaton")
  n = #l
  s = s + c * 100 + n
end
print(s)
