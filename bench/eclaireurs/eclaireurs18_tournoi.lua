pts = {} dif = {} ordre = {} buts = {}
for i = 0, 11 do buts[i] = {} for j = 0, 11 do buts[i][j] = 0 end end
s = 0
q = 71
for saison = 1, 500 do
  for i = 0, 11 do pts[i] = 0 dif[i] = 0 ordre[i] = i end
  for i = 0, 11 do
    for j = 0, 11 do
      if i ~= j then
        q = (q * 1103 + 12345) % 32768
        a = q % 5
        b = (q // 5) % 4
        buts[i][j] = a * 10 + b
        dif[i] = dif[i] + a - b
        dif[j] = dif[j] + b - a
        if a > b then pts[i] = pts[i] + 3
        elseif a == b then pts[i] = pts[i] + 1 pts[j] = pts[j] + 1
        else pts[j] = pts[j] + 3 end
      end
    end
  end
  for i = 0, 10 do
    b = i
    for j = i + 1, 11 do
      kj = pts[ordre[j]] * 100 + dif[ordre[j]]
      kb = pts[ordre[b]] * 100 + dif[ordre[b]]
      if kj > kb then b = j end
    end
    ordre[i], ordre[b] = ordre[b], ordre[i]
  end
  att = 0
  for i = 0, 11 do
    t = 0
    for j = 0, 11 do t = t + buts[i][j] // 10 + buts[j][i] % 10 end
    if t > att then att = t end
  end
  s = s + ordre[0] * 7 + ordre[11] + pts[ordre[0]] + att
end
print(s)
