s = 0 i = 0
function b1(v1)
  if v1 % 4 == 0 then return end
  s = s + 1
  if v1 % 3 ~= 0 and v1 % 5 < 3 then return end
  s = s + 2
end
for r = 1, 400000 do
  i = i + 1
  b1(i)
end
print(string.format("%.17g", s))
