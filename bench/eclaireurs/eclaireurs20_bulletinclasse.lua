s = 0
coef = {[0] = 4, 3, 3, 2, 2, 1, 1, 2}
notes, moy, moymat = {}, {}, {}
for e = 0, 23 do notes[e] = {} end
trimestre = 0
for it = 1, 300 do
  for e = 0, 23 do
    total = 0
    poids = 0
    for m = 0, 7 do
      d1 = ((e * 7) + (m * 3) + trimestre) % 21
      d2 = ((e * 5) + (m * 11) + (trimestre * 2)) % 21
      d3 = ((e * 13) + m + (trimestre * 5)) % 21
      n = ((d1 + d2) * 2 + d3) / 5
      n = math.floor((n * 2) + 0.5) / 2
      notes[e][m] = n
      total = total + (n * coef[m])
      poids = poids + coef[m]
    end
    moy[e] = math.floor((total / poids * 100) + 0.5) / 100
  end
  for m = 0, 7 do
    t = 0
    for e = 0, 23 do t = t + notes[e][m] end
    moymat[m] = t / 24
  end
  for e = 0, 23 do
    rang = 1
    for k = 0, 23 do
      if moy[k] > moy[e] then rang = rang + 1 end
    end
    if moy[e] >= 16 then mention = "tres bien"
    elseif moy[e] >= 14 then mention = "bien"
    elseif moy[e] >= 12 then mention = "assez bien"
    else mention = "" end
    app = ""
    for m = 0, 7 do
      ecart = notes[e][m] - moymat[m]
      if ecart >= 2 then c = "+" else c = "=" end
      if ecart <= -2 then c = "-" end
      app = app .. c
    end
    p1 = string.find(app, "+", 1, true) or 0
    p2 = 0
    for k = #app, 1, -1 do
      if string.sub(app, k, k) == "-" then p2 = k break end
    end
    lm = #mention
    s = s + (rang * lm) + p1 + p2 + moy[e]
  end
  trimestre = trimestre + 1
end
s = math.floor((s * 100) + 0.5)
print(string.format("%d", s))
