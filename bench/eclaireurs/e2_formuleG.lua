s = 0 i = 0
for it = 1, 80000 do
  i = i + 1
  a = i % 97 b = i % 13 + 1
  f = tostring(a) .. "*" .. tostring(b) .. "+" .. tostring(a) .. "\\" .. tostring(b) .. "-" .. tostring(b) .. "^2"
  x, y = string.match(f, "^(%d+)%*(%d+)")
  x = tonumber(x) y = tonumber(y)
  r = x * y + x // y - y ^ 2
  s = s + r
end
print(s)
