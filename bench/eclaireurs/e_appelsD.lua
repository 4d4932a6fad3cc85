s = 0 i = 0
function b1(v1) s = s + v1 end
function b2(v1) s = s - v1 * 3 end
for r = 1, 1000000 do
  i = i + 1
  m = i % 5
  if m < 2 then b1(i) end
  if m >= 3 then b2(m) end
end
print(s)
