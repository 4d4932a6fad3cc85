s = 0
for a = 1199, 0, -1 do
  for b = 59, 0, -1 do
    for c = 49, 0, -1 do
      s = s + (a * b + c) % 11
    end
  end
end
print(s)
