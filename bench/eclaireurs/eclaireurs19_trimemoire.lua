NOMS = {[0] = "Alice", "Bruno", "Chloe", "David", "Emma", "Farid", "Gael", "Hugo", "Ines", "Jules"}
s = 0
q = 3
fiches = {}
for it = 1, 400 do
  for k = 0, 39 do
    q = (q * 1103 + 12345) % 32768
    fiches[k] = {nom = NOMS[q % 10], age = 18 + (q // 8) % 60, pts = q}
  end
  for i = 1, 39 do
    f = fiches[i]
    a = f.age
    j = i - 1
    while j >= 0 do
      if fiches[j].age <= a then break end
      fiches[j + 1] = fiches[j]
      j = j - 1
    end
    fiches[j + 1] = f
  end
  r = ""
  h = 0
  for k = 0, 39 do
    r = r .. string.sub(fiches[k].nom, 1, 1)
    h = (h + fiches[k].pts * (k + 1)) % 1000003
  end
  c = 0
  for k = 1, 40 do c = (c * 7 + string.byte(r, k)) % 65521 end
  s = s + h + c
end
print(s)
