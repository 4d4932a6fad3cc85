s = 0
for z = 1, 60000 do
  h = 40503
  k = s
  for j = 1, 8 do
    c = k % 256
    h = h ~ c
    h = (h * 31 + 7) % 65536
    k = k // 3 + 17
  end
  b = h & 255
  m = (h // 256) | ((h % 256) * 256)
  s = (s + b + m) % 1000003
end
print(s)
