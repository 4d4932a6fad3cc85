p = {}
q = 31 s = 0
for pile = 1, 3000 do
  for i = 0, 11 do p[i] = i + 1 end
  for i = 11, 1, -1 do
    q = (q * 1103 + 12345) % 32768
    j = (q // 8) % (i + 1)
    p[i], p[j] = p[j], p[i]
  end
  nf = 0
  taille = 12
  repeat
    m = 0
    for i = 1, taille - 1 do
      if p[i] > p[m] then m = i end
    end
    if m < taille - 1 then
      if m > 0 then
        a = 0 b = m
        repeat
          p[a], p[b] = p[b], p[a]
          a = a + 1 b = b - 1
        until not (a < b)
        nf = nf + 1
      end
      a = 0 b = taille - 1
      repeat
        p[a], p[b] = p[b], p[a]
        a = a + 1 b = b - 1
      until not (a < b)
      nf = nf + 1
    end
    taille = taille - 1
  until not (taille > 1)
  s = s + nf + p[0] * p[11]
end
print(s)
