A = {} B = {} C = {}
s = 0
for r = 1, 1000 do
  p = 0
  for k = 0, 399 do
    A[k] = (k * 37 + r) % 30000 B[k] = k * r C[k] = k / 8
    p = p + 14
  end
  for k = 0, 399 do s = s + A[k] + B[k] + C[k] end
  for k = 0, 399, 7 do s = s + A[k] end
  s = s + p
end
print(s)
