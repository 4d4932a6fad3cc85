s = 0 i = 0 n = 0
function b1() s = s + i % 9 end
function b2() s = s + i % 5 + 3 end
blocs = {b1, b2}
for r = 1, 300000 do
  i = i + 1
  n = 1 + i % 2
  blocs[n]()
end
print(s)
