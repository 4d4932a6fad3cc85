s = 0 c = 0 n = 0
for z = 1, 20000 do
  n = n + 1
  x = n
  repeat
    y = 0
    repeat
      d = x % 10
      y = y + d * d
      x = x // 10
    until not (x > 0)
    x = y
  until not (x ~= 1 and x ~= 4)
  if x == 1 then
    c = c + 1
    s = s + n % 1000
  end
end
s = s * 100000 + c
print(s)
