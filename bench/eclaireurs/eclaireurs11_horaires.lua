s = 0 i = 0
for r = 1, 90000 do
  i = i + 1
  d = (i * 7919) % 86400
  h = d // 3600
  m = (d - h * 3600) // 60
  c = d - h * 3600 - m * 60
  x = string.sub(tostring(h + 100), -2)
  t = x .. ":"
  x = string.sub(tostring(m + 100), -2)
  t = t .. x .. ":"
  x = string.sub(tostring(c + 100), -2)
  t = t .. x
  h2 = tonumber(string.sub(t, 1, 2))
  m2 = tonumber(string.sub(t, 4, 5))
  c2 = tonumber(string.sub(t, 7, 8))
  n = #t
  s = s + h2 * 3600 + m2 * 60 + c2 + n
end
print(s)
