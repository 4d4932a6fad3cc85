words = {[0]="le soleil brille", "une maison rouge", "trois petits chats", "la pluie tombe", "un vent du nord", "des pommes vertes", "quatre rues", "le pont de bois", "une lampe"}
mem = {}
for q = 0, 127 do mem[q] = 0 end
i = 0
for r = 1, 18000 do
  i = i + 1
  w = words[(i * 5) % 9]
  n = #w
  for j = 1, n do
    c = string.sub(w, j, j)
    o = string.byte(c)
    v = mem[o]
    mem[o] = v + 1
  end
end
best = 0 bo = 0 s = 0
for o = 97, 122 do
  v = mem[o]
  s = s + v * (o - 96)
  if v > best then best = v bo = o end
end
v = mem[32]
s = s + bo * 1000000 + v
print(s)
