s = 0
for i = 0, 149999 do
  t = 1 + (i % 90) / 10
  n = 1 + i % 30
  c = 1000 + ((i * 7) % 50) * 100
  f = 1 + t / 100
  a = c * f ^ n
  d = math.log(2, f)
  m = f ^ (1 / 12) - 1
  e = c * math.exp(n * math.log(f))
  s = s + (a - e) + d + m * 1000
end
print(string.format("%.10f", s))
