s = 0 f = 0 n = 0 i = 0 a = ""
for it = 1, 300000 do
  i = i + 1
  b = (i % 3 < 1) and 1 or 0
  n = n + b
  f = f + i / 8
  if i % 7 == 0 then a = a .. "ab" end
  l = #a
  if l > 20 then a = string.sub(a, -5) end
  s = s + l
end
r = s + n + f
print(r)
