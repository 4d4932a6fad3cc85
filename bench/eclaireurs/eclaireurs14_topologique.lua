e = {} de = {} fi = {}
for i = 0, 69 do e[i] = {} end
s = 0 q = 2 sd = 0
for z = 1, 60 do
  sd = sd + 3
  for i = 0, 69 do
    de[i] = 0
    for j = 0, 69 do e[i][j] = 0 end
  end
  for i = 0, 68 do
    for j = i + 1, 69 do
      q = (q * 1103 + 12345) % 32768
      if q % 9 == 0 then
        a = (i * 37 + sd) % 70
        b = (j * 37 + sd) % 70
        e[a][b] = 1
        de[b] = de[b] + 1
      end
    end
  end
  tt = 0 qu = 0
  for i = 0, 69 do
    if de[i] == 0 then fi[qu] = i qu = qu + 1 end
  end
  repeat
    u = fi[tt]
    tt = tt + 1
    s = s + u * tt
    for j = 0, 69 do
      if e[u][j] == 1 then
        de[j] = de[j] - 1
        if de[j] == 0 then fi[qu] = j qu = qu + 1 end
      end
    end
  until not (tt < qu)
  s = s + qu * 1000
end
print(s)
