coups = {[0] = 1, 2, 3, 4, 1, 3, 4, 5, 2, 3, 5, 7, 1, 4, 6, 9, 1, 2, 5, 8, 3, 4, 7, 11, 1, 5, 6, 10, 2, 4, 6, 13}
g = {} vu = {}
s = 0
for jeu = 0, 7 do
  g[0] = 0
  for n = 1, 2500 do
    for k = 0, 16 do vu[k] = 0 end
    for k = 0, 3 do
      mv = coups[jeu * 4 + k]
      if mv <= n then vu[g[n - mv]] = 1 end
    end
    x = 0
    for z = 1, 17 do
      if vu[x] == 0 then break end
      x = x + 1
    end
    g[n] = x
    s = s + x * (n % 13)
  end
end
print(s)
