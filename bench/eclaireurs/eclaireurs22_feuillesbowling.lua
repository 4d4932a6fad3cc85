jets = {}
graine = 21
total = 0
abats = 0
reserves = 0
meilleur = 0
function tire()
  graine = ((graine * 1103) + 12345) % 32768
  return graine // 8
end
for _ = 1, 12 do
  for g = 0, 149 do
    jets[g] = {}
    for k = 0, 22 do jets[g][k] = 0 end
    local k = 0
    for f = 0, 9 do
      r1 = tire() % 11
      jets[g][k] = r1
      k = k + 1
      if r1 < 10 then
        r2 = tire() % (11 - r1)
        jets[g][k] = r2
        k = k + 1
        if f == 9 and r1 + r2 == 10 then
          jets[g][k] = tire() % 11
          k = k + 1
        end
      else
        if f == 9 then
          for _ = 1, 2 do
            jets[g][k] = tire() % 11
            k = k + 1
          end
        end
      end
    end
  end
  for g = 0, 149 do
    local k = 0
    score = 0
    for f = 0, 9 do
      a = jets[g][k]
      b = jets[g][k + 1]
      if a == 10 then
        score = score + 10 + b + jets[g][k + 2]
        abats = abats + 1
        k = k + 1
      elseif a + b == 10 then
        score = score + 10 + jets[g][k + 2]
        reserves = reserves + 1
        k = k + 2
      else
        score = score + a + b
        k = k + 2
      end
    end
    total = total + score
    meilleur = math.max(meilleur, score)
  end
end
s = total + (abats * 10000) + (reserves * 100) + meilleur
print(s)
