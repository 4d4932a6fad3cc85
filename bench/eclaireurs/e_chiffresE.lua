s = 0 k = 0
for r = 1, 300000 do
  k = k + 1
  n = k
  repeat
    s = s + n % 10
    n = n // 10
  until n == 0
end
print(s)
