noms = {"Brest", "Lille", "Nancy", "Lyon", "Nice", "Pau", "Caen"}
s = 0
i = 0
lab = ""
for _ = 1, 120 do
  n = 0
  somme = 0
  mx = -1000
  mn = 1000
  for _ = 1, 800 do
    k = (i * 3) % 7
    temp = ((i * 37) % 500) / 10 - 10
    nom = noms[k + 1]
    if temp > -5 then
      n = n + 1
      somme = somme + temp
      if temp > mx then
        mx = temp
        lab = nom
      end
      mn = math.min(mn, temp)
    end
    i = i + 1
  end
  s = s + n + somme + mx - mn + (#lab * 1000)
end
print(string.format("%.17g", s))
