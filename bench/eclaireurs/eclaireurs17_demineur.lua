g = {}
for r = 0, 19 do g[r] = {} end
q = 97
s = 0 mines = 0
for p = 1, 144 do
  for r = 0, 19 do
    for c = 0, 19 do
      q = (q * 1103 + 12345) % 32768
      g[r][c] = (q % 7 == 0) and 1 or 0
    end
  end
  for r = 0, 19 do
    for c = 0, 19 do
      if g[r][c] == 0 then
        n = 0
        for rr = r - 1, r + 1 do
          for cc = c - 1, c + 1 do
            if rr >= 0 and rr < 20 and cc >= 0 and cc < 20 then
              n = n + g[rr][cc]
            end
          end
        end
        s = s + n * n + 1
      else
        mines = mines + 1
      end
    end
  end
end
s = s * 10000 + mines
print(s)
