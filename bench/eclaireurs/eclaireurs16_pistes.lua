s = 0
l = 0
g = 0
q = 5
for i = 1, 60000 do
  q = (q * 1103 + 12345) % 32768
  d = 30 + q % 900
  t = string.format("%02d:%02d", d // 60, d % 60)
  m = tonumber(string.sub(t, 1, 2))
  c = tonumber(string.sub(t, 4, 5))
  s = s + m * 60 + c
  l = l + #t
  g = math.max(g, m)
end
s = s + l * 10 + g
print(s)
