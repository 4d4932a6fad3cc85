s = 0
n = 0
q = 23
for i = 1, 160000 do
  q = (q * 1103 + 12345) % 32768
  a = q % 10
  b = (q // 10) % 10
  if a > 2 and b > 2 then
    s = s + 1
    s = s + a
  end
  if a == 0 or b == 0 then s = s + 3 end
  if a == b then
    s = s + 7
    n = n + 1
  end
  s = s + b
end
s = s * 100000 + n
print(s)
