s = 0
for n = 1000, 18999 do
  x = n
  while true do
    y = (x + n // x) // 2
    if y >= x then break end
    x = y
  end
  r = 0
  m = n
  repeat
    r = r * 10 + m % 10
    m = m // 10
  until m == 0
  s = (s + x + r) % 1000003
end
print(s)
