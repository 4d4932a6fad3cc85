s = 0 x = 0
for r = 1, 1000000 do
  x = x + 1
  y = (x % 97) - 48
  p = (((y * 3) - 7) * y + 11) * y - 5
  s = s + math.abs(p) / (1 + math.abs(y))
end
print(string.format("%.17g", s))
