s = 0 q = 13
for z = 1, 500000 do
  q = (q * 1103 + 12345) % 32768
  a = (q // 4) % 50
  b = (q // 64) % 30
  c = (q // 512) % 10
  p = 0
  repeat
    if a > 40 then p = p + 3 end
    if b < 3 or c == 9 then
      p = p + 5
      if a + b > 70 then p = p + 20 break end
    end
    if a % 7 == 0 and c > 2 then p = p + 2 end
    if b == a then p = p + 11 end
  until true
  s = s + p + c * a
end
print(s)
