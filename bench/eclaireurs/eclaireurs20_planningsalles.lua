s = 0
rs, rd, rl = {}, {}, {}
grille, charge = {}, {}
for x = 0, 7 do grille[x] = {} end
semaine = 0
for it = 1, 600 do
  for r = 0, 29 do
    rs[r] = ((r * 5) + semaine) % 8
    rd[r] = ((r * 7) + (semaine * 3)) % 12
    rl[r] = 1 + (r + semaine) % 3
  end
  for x = 0, 7 do
    for h = 0, 11 do grille[x][h] = 0 end
    charge[x] = 0
  end
  refus = 0
  for r = 0, 29 do
    x = rs[r]
    fin = math.min(rd[r] + rl[r], 12) - 1
    libre = 1
    for h = rd[r], fin do
      if grille[x][h] > 0 then libre = 0 end
    end
    if libre == 0 then
      refus = refus + 1
    else
      for h = rd[r], fin do
        grille[x][h] = r + 1
        charge[x] = charge[x] + 1
      end
    end
  end
  for x = 0, 7 do
    l = ""
    for h = 0, 11 do
      if grille[x][h] == 0 then l = l .. "." else l = l .. "#" end
    end
    p = string.find(l, "...", 1, true) or 0
    s = s + p + (charge[x] * (x + 1))
  end
  s = s + (refus * 100)
  semaine = semaine + 1
end
print(s)
