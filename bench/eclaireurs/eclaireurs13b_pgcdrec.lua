function pgcd(x, y)
  if y == 0 then return x end
  r = x % y
  return pgcd(y, r)
end
s = 0 i = 0
for z = 1, 45000 do
  i = i + 1
  a = (i * 7919) % 10007 + 1
  b = (i * 1223) % 9973 + 1
  s = s + pgcd(a, b)
end
print(s)
