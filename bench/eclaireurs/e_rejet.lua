s = 0 x = 1
for r = 1, 450000 do
  repeat
    x = (x * 75 + 74) % 65537
  until not (x >= 20000)
  s = s + x
end
print(s)
