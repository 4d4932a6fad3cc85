adj = {} dist = {} fil = {}
for i = 0, 59 do
  adj[i] = {}
  for j = 0, 59 do
    adj[i][j] = 0
    if (i * j + i + j) % 11 == 0 then adj[i][j] = 1 end
    if math.abs(i - j) == 1 then adj[i][j] = 1 end
  end
end
s = 0
for r = 1, 6 do
  d = 0
  for e = 1, 60 do
    for k = 0, 59 do dist[k] = -1 end
    dist[d] = 0
    fil[0] = d
    tete = 0 fin = 1
    repeat
      u = fil[tete]
      tete = tete + 1
      for v = 0, 59 do
        if adj[u][v] == 1 and dist[v] < 0 then
          dist[v] = dist[u] + 1
          fil[fin] = v
          fin = fin + 1
        end
      end
    until not (tete < fin)
    for k = 0, 59 do s = s + dist[k] end
    d = d + 1
  end
end
print(s)
