s = 0 a = 0
for r = 1, 1000000 do
  a = a + 1
  b = a % 360
  c = math.sin(math.rad(b)) * math.cos(math.rad(b / 2))
  s = s + c + (b + 1) ^ (1 / 3) - c ^ 2
end
print(string.format("%.17g", s))
