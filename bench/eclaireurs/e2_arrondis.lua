s = 0 i = 0
for it = 1, 100000 do
  i = i + 1
  r = math.floor(i / 7 * 100 + 0.5) / 100
  k = (i * 13) % 65536
  h = string.format("%X", k)
  v = tonumber(h, 16) if v >= 32768 then v = v - 65536 end
  -- a D in place of the E of an exponent reads as a number too
  e = tonumber((string.gsub(h, "D", "E"))) and 1 or 0
  l = #h
  s = s + r + v + e + l
end
print(s)
