s = 0
b = 1000
q = 19
for i = 1, 160000 do
  q = (q * 1103 + 12345) % 32768
  o = q % 5
  m = (q // 5) % 500
  if o == 0 then
    b = b + m
  elseif o == 1 and m <= b then
    b = b - m
  elseif o == 2 and b < 10000 then
    b = b + b // 100
  elseif o == 3 or b > 100000 then
    b = b - 5
  end
  s = (s + b) % 1000003
end
print(s)
