s = 0 i = 0
for r = 1, 800000 do
  i = i + 1
  x = (i * 13) % 200 - 100
  if x < 0 then a = -x else a = x end
  if a > 60 then b = 60 else b = a end
  if x >= -20 and x <= 30 then z = 2 else z = 1 end
  s = s + b * z
end
print(s)
