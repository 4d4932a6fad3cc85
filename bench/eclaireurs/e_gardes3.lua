s = 0 i = 0
function b1(v1)
  if v1 % 3 == 0 then return end
  if v1 > 700 then return end
  if v1 % 5 ~= 0 and v1 % 7 ~= 0 then return end
  s = s + v1
end
for r = 1, 1000000 do
  i = i + 1
  b1(i % 1000)
end
print(s)
