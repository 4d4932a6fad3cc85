h = 5381 i = 0
for r = 1, 800000 do
  i = i + 1
  x = h ~ (i * 1327)
  y = x & 1048575
  h = (y * 33 + i % 251) % 1000003
end
print(h)
