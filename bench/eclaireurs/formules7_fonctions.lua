s = 0
for i = 1, 200000 do
  X = i / 10
  Y = i / 20
  r = math.abs(X - Y * 3) + math.sqrt(X) + math.floor(Y / 7) - math.cos(math.rad(X))
  s = s + r
end
print(s)
