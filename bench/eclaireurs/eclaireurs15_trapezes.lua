s = 0 n = 0
for r = 1, 900 do
  a = 0
  for x = 0, 179.5, 0.5 do
    a = a + math.sin(math.rad(x)) + math.sin(math.rad(x + 0.5))
  end
  s = s + a * 0.25
  b = 0
  for x = 4, 0.01, -0.01 do
    b = b + math.exp(-x) + math.exp(0.01 - x)
    dernier = x
  end
  s = s + b * 0.005
  n = n + dernier
end
s = s + n
print(string.format("%.15g", s))
