ml_ = {[0]=31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}
s = 0 i = 0
for k = 1, 30000 do
  i = i + 1
  d = i % 28 + 1
  m = i % 12 + 1
  y = 1990 + i % 40
  d = d + (i * 53) % 700
  while true do
    ml = ml_[m - 1]
    if m == 2 then
      if y % 4 == 0 and (y % 100 ~= 0 or y % 400 == 0) then ml = ml + 1 end
    end
    if d <= ml then break end
    d = d - ml
    m = m + 1
    if m > 12 then
      m = 1
      y = y + 1
    end
  end
  t = "0" .. tostring(d)
  if #t > 2 then t = string.sub(t, -2) end
  u = "0" .. tostring(m)
  if #u > 2 then u = string.sub(u, -2) end
  x = tostring(y)
  r = t .. "/" .. u .. "/" .. x
  l = #r
  o = string.byte(r, 1) * 256 + string.byte(r, 2)
  s = s + l + o + (y - 1990)
end
print(s)
