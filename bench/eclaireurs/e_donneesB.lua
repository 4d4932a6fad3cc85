s = 0 i = 0
d = {12, 5, 3, 99}
for r = 1, 900000 do
  i = i + 1
  a = d[1] b = d[2] c = d[3]
  s = s + (a * (i % 7)) + (b * (i % 3)) - c
end
print(s)
