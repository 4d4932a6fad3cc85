s = 0
for r = 1, 4500 do
  for i = 2000, 1, -1 do
    s = s + (i % 7) * i
  end
end
print(s)
