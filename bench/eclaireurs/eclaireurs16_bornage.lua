q = 7
n = 5000
s = 0
d = 0
for i = 1, 300000 do
  q = (q * 1103 + 12345) % 32768
  n = n + q % 701 - 350
  if n < 0 then n = 0 elseif n > 32767 then n = 32767 end
  s = (s + n) % 30011
  if n == 0 then d = d + 1 end
end
s = s + d * 100000
print(s)
