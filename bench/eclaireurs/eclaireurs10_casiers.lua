t = {} u = {}
for k = 0, 99 do t[k] = 0 end
for j = 0, 9 do u[j] = {} for q = 0, 9 do u[j][q] = 0 end end
vals = {[0]=3, 1, 4, 1, 5, 9, 2, 6, 5, 3}
s = 0 i = 0
for r = 1, 200000 do
  i = i + 1
  k = i % 100
  j = (i * 7) % 10
  t[k] = vals[j] or 0
  if t[k] > 4 then
    u[j][9 - j] = u[j][9 - j] + t[k]
  elseif t[k] == 1 and j > 4 then
    s = s + u[9 - j][j]
  else
    s = s - 1
  end
  if t[k] == 5 then c = 7 else c = 11 end
  s = s + c
end
print(s)
