s = 0 x = 0
for r = 1, 1000000 do
  x = x + 1
  y = (x * 13) % 101
  a = (y > 50) and 1 or 0
  b = (y <= 20) and 1 or 0
  s = s + a + b + b
end
print(s)
