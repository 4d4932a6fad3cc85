s = 0 i = 0
for z = 1, 10000 do
  i = i + 1
  r = ""
  k = 0
  for y = 1, 12 do
    k = k + 1
    x = (i * k * 13) % 400 / 8
    if x == math.floor(x) then xs = string.format("%d", x) else xs = tostring(x) end
    r = r .. xs .. ";"
  end
  p = 1
  for y = 1, 12 do
    q = string.find(r, ";", p, true)
    c = string.sub(r, p, q - 1)
    v = tonumber(c)
    s = s + v
    p = q + 1
  end
  l = #r
  s = s + l
end
print(string.format("%.17g", s))
