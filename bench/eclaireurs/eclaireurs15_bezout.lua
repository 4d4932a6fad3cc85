function euclide(a, b)
  if b == 0 then return a, 1, 0 end
  local k = a // b
  local g, x, y = euclide(b, a % b)
  return g, y, x - k * y
end
s = 0 q = 61
for z = 1, 20000 do
  q = (q * 75 + 74) % 65537
  a = q % 20000 + 1
  q = (q * 75 + 74) % 65537
  b = q % 20000 + 1
  g, x, y = euclide(a, b)
  s = s + g + math.abs(x) + math.abs(y)
  if a * x + b * y ~= g then s = -1000000000 end
end
print(s)
