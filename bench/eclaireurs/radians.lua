s = 0
for i = 1, 200000 do
  X = i / 100
  Y = i / 300
  r = math.sin(X) * math.cos(Y) + X / 2
  s = s + r
end
print(s)
