s = 0
for i = 1, 200000 do
  X = i / 8
  Y = i / 16 + 1
  d = X * 5 - Y / 4 + X * Y
  e = math.abs(Y - X) + X / 3
  s = s + d + e
end
print(s)
