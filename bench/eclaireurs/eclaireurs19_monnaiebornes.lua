s = 0
total = 120
for it = 1, 12 do
  nf = 0
  court = 9999
  for a = 0, total // 50 do
    r1 = total - a * 50
    for b = 0, r1 // 20 do
      r2 = r1 - b * 20
      for c = 0, r2 // 10 do
        r3 = r2 - c * 10
        for d = 0, r3 // 5 do
          r4 = r3 - d * 5
          for e = 0, r4 // 2 do
            un = r4 - e * 2
            nf = nf + 1
            court = math.min(court, a + b + c + d + e + un)
          end
        end
      end
    end
  end
  s = s + nf + court * 100000
  total = total + 7
end
print(s)
