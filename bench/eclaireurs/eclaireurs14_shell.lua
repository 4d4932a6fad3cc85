a = {}
ecarts = {[0] = 701, 301, 132, 57, 23, 10, 4, 1}
s = 0 q = 1
for z = 1, 8 do
  for i = 0, 2000 do
    q = (q * 1103 + 12345) % 65536
    a[i] = q
  end
  for gi = 0, 7 do
    gp = ecarts[gi]
    for i = gp, 2000 do
      t = a[i]
      j = i
      while true do
        if j < gp then break end
        if a[j - gp] <= t then break end
        a[j] = a[j - gp]
        j = j - gp
      end
      a[j] = t
    end
  end
  for i = 1, 2000 do
    if a[i - 1] > a[i] then s = s - 1000000 end
    s = s + (a[i] * i) % 1000
  end
end
print(s)
