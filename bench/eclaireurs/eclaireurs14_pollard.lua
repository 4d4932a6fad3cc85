function pgdc(a, b)
  while b ~= 0 do a, b = b, a % b end
  return a
end
s = 0 i = 0
for z = 1, 30000 do
  i = i + 1
  a = 2 * ((i * 13) % 60) + 101
  b = 2 * ((i * 29) % 50) + 17
  n = a * b
  x = 2 y = 2 d = 1 k = 0
  repeat
    x = (x * x + 1) % n
    y = (y * y + 1) % n
    y = (y * y + 1) % n
    d = pgdc(math.abs(x - y), n)
    k = k + 1
  until d ~= 1
  s = s + d + k
end
print(s)
