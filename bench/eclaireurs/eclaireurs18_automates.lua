regles = {[0] = 30, 90, 110, 184}
c = {[0] = {}, [1] = {}}
bit = {}
s = 0 viv = 0
for k = 0, 3 do
  r = regles[k]
  for v = 0, 7 do
    bit[v] = r % 2
    r = r // 2
  end
  for i = 0, 79 do
    if i % 7 == 3 then c[0][i] = 1 else c[0][i] = 0 end
  end
  cur = 0
  for gen = 1, 800 do
    nx = 1 - cur
    g = c[cur][79]
    m = c[cur][0]
    for i = 0, 79 do
      j = i + 1
      if j == 80 then j = 0 end
      d = c[cur][j]
      c[nx][i] = bit[g * 4 + m * 2 + d]
      viv = viv + c[nx][i]
      g = m
      m = d
    end
    cur = nx
  end
  for i = 0, 79 do s = s + c[cur][i] * (i + 1) * (k + 1) end
end
s = s * 1000000 + viv
print(s)
