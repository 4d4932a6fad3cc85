w = {} dd = {} fait = {}
q = 3
for i = 0, 59 do
  w[i] = {}
  for j = 0, 59 do
    q = (q * 1103 + 12345) % 32768
    w[i][j] = 1 + q % 100
    if q % 7 < 4 then w[i][j] = 0 end
  end
end
s = 0 src = 0
for z = 1, 30 do
  for i = 0, 59 do dd[i] = 1000000000 fait[i] = 0 end
  dd[src] = 0
  for r = 1, 60 do
    u = -1 bd = 1000000000
    for i = 0, 59 do
      if fait[i] == 0 and dd[i] < bd then bd = dd[i] u = i end
    end
    if u >= 0 then
      fait[u] = 1
      for j = 0, 59 do
        if w[u][j] > 0 and dd[u] + w[u][j] < dd[j] then dd[j] = dd[u] + w[u][j] end
      end
    end
  end
  for i = 0, 59 do if dd[i] < 1000000000 then s = s + dd[i] end end
  src = src + 2
end
print(s)
