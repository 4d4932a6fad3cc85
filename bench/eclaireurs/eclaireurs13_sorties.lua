s = 0 n = 10000
for z = 1, 80000 do
  n = n + 1
  d = n
  k = 2
  for r = 1, 400 do
    if n % k == 0 then
      d = k
      break
    end
    if k * k > n then break end
    k = k + 1
  end
  s = s + d
end
print(s)
