a = "abcdefghijklmnopqrstuvwxyz"
h = {} s = 0 i = 0
U = {[0] = "chien","marie","ecran","police","sortie"}
V = {[0] = "niche","aimer","nacre","picole","tories","chine","carne"}
for it = 1, 15000 do
  i = i + 1
  u = U[i % 5] v = V[i % 7]
  for k = 0, 25 do h[k] = 0 end
  for k = 1, #u do c = string.sub(u, k, k) q = string.find(a, c, 1, true) h[q - 1] = h[q - 1] + 1 end
  for k = 1, #v do c = string.sub(v, k, k) q = string.find(a, c, 1, true) h[q - 1] = h[q - 1] - 1 end
  e = 1
  for k = 0, 25 do if h[k] ~= 0 then e = 0 end end
  s = s + e
end
print(s)
