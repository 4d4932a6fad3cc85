t = {} p = {}
for i = 1, 2000 do t[i] = (i * 31) % 17 end
s = 0
for r = 1, 600 do
  p[0] = 0
  for i = 1, 2000 do p[i] = p[i - 1] + t[i] end
  for i = 10, 2000 do s = s + p[i] - p[i - 10] end
end
print(s)
