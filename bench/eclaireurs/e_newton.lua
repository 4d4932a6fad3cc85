s = 0 n = 0
for r = 1, 180000 do
  n = n + 1
  a = n
  g = n
  repeat
    h = (g + (a / g)) / 2
    d = math.abs(g - h)
    g = h
  until not (d > 0.000001)
  s = s + g
end
print(string.format("%.17g", s))
