s = 0
for i = 1, 200000 do
  X = i
  Y = i / 2
  r = 0
  s = s + r + X
end
print(s)
