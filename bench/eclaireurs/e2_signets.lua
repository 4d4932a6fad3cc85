s = 0 y = 1 i = 0
while true do
  i = i + 1
  repeat y = (y * 5 + i) % 17 until not (y > 12)
  s = s + y
  if i >= 450000 then break end
end
print(s)
