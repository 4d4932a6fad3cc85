mv = 0 h = 0
function hanoi(n, a, b, c)
  if n == 0 then return end
  hanoi(n - 1, a, c, b)
  mv = mv + 1
  h = (h * 3 + a * 10 + b) % 1000003
  hanoi(n - 1, c, b, a)
end
for r = 1, 25 do hanoi(14, 1, 3, 2) end
s = mv * 1000003 + h
print(s)
