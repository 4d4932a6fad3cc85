s = 0 i = 0
function b1() s = s + i % 9 end
for r = 1, 300000 do
  i = i + 1
  b1()
end
print(s)
