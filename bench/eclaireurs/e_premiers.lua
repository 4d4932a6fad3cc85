c = 0 n = 1
for r = 1, 80000 do
  n = n + 1
  p = 1
  d = 1
  while true do
    d = d + 1
    if d * d > n then break end
    if n % d == 0 then p = 0 break end
  end
  c = c + p
end
print(c)
