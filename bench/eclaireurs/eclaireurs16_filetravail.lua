vu = {} f = {} pr = {}
s = 0
for k = 0, 119 do
  g = 1000 + (k * 250) % 1750
  for i = 0, 2700 do vu[i] = 0 end
  f[0] = 1
  vu[1] = 1
  pr[1] = 0
  h = 0
  t = 1
  repeat
    x = f[h]
    h = h + 1
    y = x * 2
    if y <= g then
      if vu[y] == 0 then
        vu[y] = 1
        f[t] = y
        t = t + 1
        pr[y] = pr[x] + 1
      end
    end
    if x % 3 == 1 then
      y = (x - 1) // 3
      if y > 1 and y % 2 == 1 then
        if vu[y] == 0 then
          vu[y] = 1
          f[t] = y
          t = t + 1
          pr[y] = pr[x] + 1
        end
      end
    end
  until t - h == 0
  s = s + t + pr[f[t - 1]]
end
print(s)
