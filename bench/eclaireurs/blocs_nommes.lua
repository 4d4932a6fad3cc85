s = 0 k = 0 i = 0
function b1(v1)
  local v2 = v1 + 3
  local v3 = v2 % v1
  k = k + v3
  local v4 = v3 * 2
  local v5 = v4 - v1
  if v5 > 2 then v5 = v5 - 2 end
  return v5 + 1
end
for r = 1, 1000000 do
  i = i + 1
  s = s + b1(i)
end
s = s + k
print(string.format("%.17g", s))
