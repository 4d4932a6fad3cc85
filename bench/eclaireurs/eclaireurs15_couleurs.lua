s = 0 q = 43
for z = 1, 30000 do
  q = (q * 1103 + 12345) % 32768
  r = q % 200 + 16
  g = (q // 8) % 200 + 16
  b = (q // 64) % 200 + 16
  c = string.format("%X", r) .. string.format("%X", g) .. string.format("%X", b)
  x = string.sub(c, 3, 4)
  v = tonumber(x, 16)
  v = math.min(v + 32, 255)
  y = string.format("%X", v * 65536 + g * 256 + b)
  l = #y
  s = s + v + l
end
print(s)
