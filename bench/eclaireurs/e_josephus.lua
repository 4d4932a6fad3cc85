nx = {} s = 0
for r = 1, 60 do
  for i = 1, 2999 do nx[i] = i + 1 end
  nx[3000] = 1
  p = 3000
  n = 3000
  repeat
    for k = 1, 4 do p = nx[p] end
    nx[p] = nx[nx[p]]
    n = n - 1
  until not (n > 1)
  s = s + p
end
print(s)
