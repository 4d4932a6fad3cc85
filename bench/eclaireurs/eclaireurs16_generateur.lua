q = 7
a = 0
b = 0
for i = 1, 300000 do
  q = (q * 1103 + 12345) % 32768
  a = a + q % 100
  b = b + q // 1000
end
s = a * 1000 + b + b
print(s)
