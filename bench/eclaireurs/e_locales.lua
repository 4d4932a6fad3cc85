s = 0 i = 0 v3 = 0 v4 = 0
function b1() v4 = v3 * v3 - v3 end
for k = 1, 700000 do
  i = i + 1
  v3 = i % 50
  b1()
  r = v4
  s = s + r
end
print(s)
