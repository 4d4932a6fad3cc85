s = 0
g = 0
for n = 1, 6000 do
  x = n
  c = 0
  while x > 1 do
    if x % 2 == 0 then x = x // 2 else x = 3 * x + 1 end
    c = c + 1
  end
  s = s + c
  g = math.max(g, c)
end
s = s * 1000 + g
print(s)
