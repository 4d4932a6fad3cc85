s = 0 i = 0
for k = 1, 75000 do
  i = i + 1
  a = (i * 37) % 500 + 1
  b = (i * 91) % 300 + 1
  x = a y = b
  repeat
    r = x % y
    x = y
    y = r
  until y == 0
  p = a // x
  q = b // x
  w = p // q
  p = p - w * q
  f = ""
  if w > 0 then
    f = tostring(w)
    if p > 0 then f = f .. "+" end
  end
  if p > 0 then
    n = tostring(p)
    d = tostring(q)
    f = f .. n .. "/" .. d
  end
  l = #f
  s = s + l + p + q * 2 + w * 3
end
print(s)
