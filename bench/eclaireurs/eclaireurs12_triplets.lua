s = 0 t = 0 a = 0
for q = 1, 1300 do
  a = a + 1
  b = a
  for p = 1, 1300 do
    b = b + 1
    c2 = a * a + b * b
    if c2 > 1690000 then break end
    c = math.floor(c2 ^ (1 / 2) + 0.5)
    if c * c == c2 then
      t = t + 1
      s = s + a + b + c
    end
  end
  if (a + 1) * (a + 1) + (a + 2) * (a + 2) > 1690000 then break end
end
s = s + t * 100000
print(s)
