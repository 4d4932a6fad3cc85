s = 0 i = 0
for r = 1, 30000 do
  i = i + 1
  m = ""
  j = 0
  for q = 1, 6 do
    j = j + 1
    x = math.fmod(i * 31 + (j * 17), 97)
    n = tostring(math.tointeger(x))
    m = m .. n .. "|"
  end
  l = #m
  m = string.sub(m, 1, l - 1)
  rec = {}
  c = 0
  for p in string.gmatch(m, "[^|]+") do c = c + 1 rec[c] = p end
  a = tonumber(rec[1]) b = a g = 0
  for q = 1, c do
    v = tonumber(rec[q])
    if v < a then a = v end
    if v > b then b = v end
    g = g + v
  end
  g = g / c
  s = s + c + a + (b * 2) + g
end
print(string.format("%.17g", s))
