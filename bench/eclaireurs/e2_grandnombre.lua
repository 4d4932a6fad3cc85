d = {} s = 0
for r = 1, 8 do
  d[0] = 1 m = 1
  for f = 2, 300 do
    c = 0
    for k = 0, m - 1 do
      x = d[k] * f + c
      d[k] = x % 10
      c = x // 10
    end
    while c ~= 0 do d[m] = c % 10 c = c // 10 m = m + 1 end
  end
  for k = 0, m - 1 do s = s + d[k] end
  s = s + m
end
print(s)
