s = 0 t = 0 i = 0
for z = 1, 250000 do
  i = i + 1
  t = t + (i * 37) % 101
  m = t / i
  x = string.format("%.9f", m)
  x = string.gsub(x, "0+$", "")
  x = string.gsub(x, "%.$", "")
  l = #x
  s = s + l
end
print(s)
