s = 0 m = 0
for q = 1, 30000 do
  m = m + 1
  n = m
  e = 0
  for p = 1, 12 do
    x = tostring(n)
    l = #x
    y = ""
    j = l
    for a = 1, l do
      y = y .. string.sub(x, j, j)
      j = j - 1
    end
    r = tonumber(y)
    if r == n then
      e = e + 100
      break
    end
    n = n + r
    e = e + 1
  end
  s = s + e
end
print(s)
