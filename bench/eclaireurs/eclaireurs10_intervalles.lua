vals = {[0]=5, 12, 18, 27, 33, 41, 56, 64, 72, 88, 95}
s = 0 i = 0
for r = 1, 200000 do
  i = i + 1
  a = (i * 37) % 90
  b = a + (i % 25) + 1
  m = 0 k = -1
  for q = 0, 10 do
    v = vals[q]
    if v > a and v < b then
      if m == 0 or v < m then m = v end
      if k < 0 or v > vals[k] then k = q end
    end
  end
  s = s + m + k
end
print(s)
