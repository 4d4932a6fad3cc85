s = 0 a = 0 i = 0
function b1() s = s + 1 end
function b2() a = a + i end
for r = 1, 1000000 do
  i = i + 1
  if i % 3 == 0 or i % 5 == 0 then b1() end
  if i % 2 ~= 0 and i % 7 ~= 0 then b2() end
end
s = s + a
print(s)
