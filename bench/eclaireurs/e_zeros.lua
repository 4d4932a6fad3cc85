s = 0 i = 0 r = ""
for k = 1, 500000 do
  i = i + 1
  n = tostring(i * 7)
  x = "00000"
  x = x .. n
  x = string.sub(x, -6)
  r = r .. x .. "-"
  if i % 50 == 0 then
    l = #r
    s = s + l
    r = ""
  end
end
print(s)
