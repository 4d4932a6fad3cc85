g = {} vu = {}
for r = 0, 8 do g[r] = {} end
s = 0 nv = 0 q = 77
for z = 1, 600 do
  for r = 0, 8 do for c = 0, 8 do g[r][c] = (r * 3 + r // 3 + c) % 9 + 1 end end
  for e = 1, 8 do
    q = (q * 1103 + 12345) % 32768
    bd = (q % 3) * 3
    a = bd + (q // 3) % 3
    b = bd + (q // 9) % 3
    for c = 0, 8 do t = g[a][c] g[a][c] = g[b][c] g[b][c] = t end
    q = (q * 1103 + 12345) % 32768
    bd = (q % 3) * 3
    a = bd + (q // 3) % 3
    b = bd + (q // 9) % 3
    for c = 0, 8 do t = g[c][a] g[c][a] = g[c][b] g[c][b] = t end
  end
  q = (q * 1103 + 12345) % 32768
  if q % 3 == 0 then
    a = (q // 3) % 9
    b = (q // 27) % 9
    g[a][b] = g[a][b] % 9 + 1
  end
  bon = 1
  for u = 0, 26 do
    for k = 1, 9 do vu[k] = 0 end
    ty = u // 9
    i = u % 9
    br = (i // 3) * 3
    bc = (i % 3) * 3
    j = 0
    while j < 9 do
      if ty == 0 then x = g[i][j]
      elseif ty == 1 then x = g[j][i]
      else x = g[br + j // 3][bc + j - (j // 3) * 3] end
      if vu[x] == 1 then break end
      vu[x] = 1
      j = j + 1
    end
    if j < 9 then bon = 0 end
  end
  nv = nv + bon
  s = s + g[0][0] + g[4][4] * 10 + bon * 100
end
s = s * 1000 + nv
print(s)
