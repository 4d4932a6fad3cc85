s = 0 i = 0
for z = 1, 80000 do
  i = i + 1
  ht = ((i * 37) % 5000 + 1) / 100
  tc = ht * 1.2
  tc = math.floor(tc * 100 + 0.5) / 100
  x = string.format("%.14g", tc)
  p = string.find(x, ".", 1, true) or 0
  l = #x
  if p == 0 then
    x = x .. ".00"
  elseif l - p == 1 then
    x = x .. "0"
  end
  v = tonumber(x)
  l = #x
  s = s + l + v * 100
end
print(string.format("%.17g", s))
