s = 0 i = 0
for it = 1, 60000 do
  i = i + 1
  n = tostring(i * i)
  l = #n
  for k = 1, l do
    c = string.sub(n, k, k)
    d = tonumber(c)
    s = s + d
  end
end
print(s)
