s = 0 i = 0
function f(v1)
  s = s + v1 % 10
  if v1 > 9 then f(v1 // 10) end
end
for r = 1, 200000 do
  i = i + 1
  f(i)
end
print(s)
