s = 0 k = 0
for r = 1, 40000 do
  k = k + 1
  n = k
  while true do
    if n == 1 then break end
    if n % 2 == 0 then n = n // 2 else n = n * 3 + 1 end
    s = s + 1
  end
end
print(s)
