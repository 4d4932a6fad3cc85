s = 0 i = 0
for it = 1, 100000 do
  i = i + 1
  h = string.format("%X", i * 7)
  -- O reads the codes of the first three characters as the bytes of a number,
  -- a text shorter than that repeating its last character
  v = 0
  for k = 1, 3 do v = v * 256 + string.byte(h, math.min(k, #h)) end
  l = #h
  s = s + v + l
end
print(s)
