s = 0 m = 50
for z = 1, 12 do
  m = m + m
  h = 3 / m
  a = 1 + math.exp(-9)
  for k = 1, m - 1 do
    x = k * h
    w = 2 + (k % 2) * 2
    a = a + w * math.exp(-(x * x))
  end
  s = s + a * h / 3
end
print(string.format("%.17g", s))
