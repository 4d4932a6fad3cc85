s = 0 i = 0
for it = 1, 15000 do
  i = i + 1
  x = ((i % 5000) + 1) * 13
  b = ""
  repeat
    if x % 2 == 0 then b = "0" .. b else b = "1" .. b end
    x = x // 2
  until not (x > 0)
  l = #b
  u = 0 p = 1
  repeat
    q = string.find(b, "1", p, true) or 0
    if q > 0 then u = u + 1 end
    p = q + 1
  until not (q > 0)
  v = tonumber(b)
  s = s + (l * 100) + u + (v - ((v // 1000) * 1000))
end
print(s)
