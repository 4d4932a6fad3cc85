a = {}
for i = 0, 5 do a[i] = {} end
sol = {}
graine = 5
somme = 0
ecartes = 0
echanges = 0
for _ = 1, 700 do
  for i = 0, 5 do
    for j = 0, 6 do
      graine = ((graine * 1103) + 12345) % 32768
      a[i][j] = ((graine % 2001) - 1000) / 100
    end
  end
  ok = 1
  for i = 0, 5 do
    p = i
    m = math.abs(a[i][i])
    for k = i + 1, 5 do
      if math.abs(a[k][i]) > m then
        m = math.abs(a[k][i])
        p = k
      end
    end
    if m < 0.000001 then
      ok = 0
      break
    end
    if p ~= i then
      echanges = echanges + 1
      a[i], a[p] = a[p], a[i]
    end
    for k = i + 1, 5 do
      f = a[k][i] / a[i][i]
      for j = i, 6 do
        a[k][j] = a[k][j] - (f * a[i][j])
      end
    end
  end
  if ok == 1 then
    for i = 5, 0, -1 do
      t = a[i][6]
      for j = i + 1, 5 do
        t = t - (a[i][j] * sol[j])
      end
      sol[i] = t / a[i][i]
      somme = somme + (sol[i] * (i + 1))
    end
  else
    ecartes = ecartes + 1
  end
end
s = somme + (ecartes * 1000) + echanges
print(string.format("%.17g", s))
