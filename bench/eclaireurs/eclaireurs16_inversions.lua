t = {}
q = 3
for i = 0, 899 do
  q = (q * 1103 + 12345) % 32768
  t[i] = q % 1000
end
s = 0
e = 0
for i = 0, 898 do
  x = t[i]
  for j = i + 1, 899 do
    if x > t[j] then s = s + 1 else e = e + 1 end
  end
end
s = s * 1000000 + e
print(s)
