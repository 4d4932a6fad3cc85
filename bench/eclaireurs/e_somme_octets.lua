m = {}
for p = 0, 3999 do m[p] = (p * 31 + 7) % 256 end
s = 0
for r = 1, 750 do
  a = 1 b = 0
  for p = 0, 3999 do
    a = (a + m[p]) % 65521
    b = (b + a) % 65521
  end
  s = s + b * 65536 + a
end
print(s)
