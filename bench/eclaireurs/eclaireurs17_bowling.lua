ro = {}
for i = 0, 23 do ro[i] = 0 end
q = 101
tot = 0 best = 0 parfaits = 0
for g = 1, 18000 do
  k = 0
  for f = 1, 10 do
    q = (q * 1103 + 12345) % 32768
    a = math.min(10, (q // 4) % 13)
    ro[k] = a
    k = k + 1
    if a == 10 then
      if f == 10 then
        q = (q * 1103 + 12345) % 32768
        b = math.min(10, (q // 4) % 13)
        ro[k] = b
        q = (q * 1103 + 12345) % 32768
        lim = (b == 10) and 13 or 11 - b
        ro[k + 1] = math.min(10, (q // 4) % lim)
        k = k + 2
      end
    else
      q = (q * 1103 + 12345) % 32768
      b = (q // 4) % (11 - a)
      ro[k] = b
      k = k + 1
      if f == 10 and a + b == 10 then
        q = (q * 1103 + 12345) % 32768
        ro[k] = math.min(10, (q // 4) % 13)
        k = k + 1
      end
    end
  end
  i = 0
  sc = 0
  for f = 1, 10 do
    if ro[i] == 10 then
      sc = sc + 10 + ro[i + 1] + ro[i + 2]
      i = i + 1
    elseif ro[i] + ro[i + 1] == 10 then
      sc = sc + 10 + ro[i + 2]
      i = i + 2
    else
      sc = sc + ro[i] + ro[i + 1]
      i = i + 2
    end
  end
  tot = tot + sc
  best = math.max(best, sc)
  if sc == 300 then parfaits = parfaits + 1 end
end
s = tot * 1000 + best + parfaits * 7
print(s)
