g = {} c = {}
for i = 0, 40 do g[i] = {} c[i] = {} for j = 0, 40 do g[i][j] = 0 c[i][j] = 0 end end
q = 12
s = 0
for it = 1, 80 do
  for i = 1, 40 do
    for j = 1, 40 do
      q = (q * 1103 + 12345) % 32768
      g[i][j] = ((q // 16) % 11 == 0) and 1 or 0
    end
  end
  best = 0
  nb = 0
  for i = 1, 40 do
    for j = 1, 40 do
      if g[i][j] == 1 then
        c[i][j] = 0
      else
        v = math.min(c[i - 1][j], c[i][j - 1], c[i - 1][j - 1]) + 1
        c[i][j] = v
        if v > best then best = v nb = 1
        elseif v == best then nb = nb + 1 end
      end
    end
  end
  s = s + best * 1000 + nb
end
print(s)
