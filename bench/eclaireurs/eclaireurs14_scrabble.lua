ab = "abcdefghijklmnopqrstuvwxyz"
val = {[0] = 1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10}
mul = {[0] = 1, 1, 2, 3}
s = 0 best = 0 q = 17
for z = 1, 18000 do
  w = ""
  ln = 3 + q % 6
  for e = 1, ln do
    q = (q * 1103 + 12345) % 32768
    k = 1 + (q // 7) % 26
    w = w .. string.sub(ab, k, k)
  end
  l = #w
  sc = 0
  for p = 1, l do
    c = string.sub(w, p, p)
    k = string.byte(c)
    v = val[k - 97]
    f = mul[p % 4]
    sc = sc + v * f
  end
  if l >= 7 then sc = sc + 50 end
  if sc > best then best = sc end
  s = s + sc
end
s = s * 1000 + best
print(s)
