z1 = {}
q = 9
for i = 0, 999 do
  q = (q * 1103 + 12345) % 32768
  z1[2 * i] = q % 5 + 1
  z1[2 * i + 1] = (q // 5) % 256
end
z2 = {}
s = 0
for r = 1, 72 do
  cur = 0
  p = 0
  for k = 1, 1000 do
    n = z1[cur] v = z1[cur + 1]
    cur = cur + 2
    for m = 1, n do
      z2[p] = v
      p = p + 1
    end
  end
  a = 1 b = 0
  for j = 0, p - 1 do
    a = (a + z2[j]) % 65521
    b = (b + a) % 65521
  end
  s = s + b + p
end
print(s)
