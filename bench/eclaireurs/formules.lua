s = 0
for i = 1, 200000 do
  X = i
  Y = i / 2
  r = X * 3 + Y * 2 - X / 4
  s = s + r
end
print(s)
