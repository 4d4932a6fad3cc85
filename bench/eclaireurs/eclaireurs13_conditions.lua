s = 0 i = 0
for z = 1, 240000 do
  i = i + 1
  if i % 2 == 0 then a = "pair" else a = "impair" end
  if i % 7 > 3 then b = "grand" else b = "petit" end
  if string.lower(b) == "grand" then c = a else c = b end
  c = c .. "-" .. a
  if string.find(string.lower(a), "imp", 1, true) then k = 5 else k = 1 end
  l = #c
  s = s + l + k
end
print(s)
