b = "Ici le texte de la lettre qui part demain matin pour la ville. "
t = ""
for z = 1, 16 do t = t .. b end
l = #t
s = 0
for z = 1, 600 do
  r = ""
  p = l
  for y = 1, l do
    c = string.sub(t, p, p)
    r = r .. c
    p = p - 1
  end
  if r == t then e = 1 else e = 0 end
  k = string.byte(r, 1) * 256 + string.byte(r, 2)
  s = s + e + k
  t = r
end
print(s)
