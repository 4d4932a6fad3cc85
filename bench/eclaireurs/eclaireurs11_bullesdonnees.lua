list = {}
s = 0 r = 0
for q = 1, 150 do
  r = r + 1
  for k = 1, 60 do list[k] = (k * 37 + r * 11) % 101 end
  m = 59
  repeat
    e = 0
    for j = 1, m do
      a = list[j]
      b = list[j + 1]
      if a > b then list[j] = b list[j + 1] = a e = 1 end
    end
    m = m - 1
  until e == 0 or m == 0
  a = list[1] b = list[30] c = list[60]
  s = s + a + b * 3 + c * 7
end
print(s)
