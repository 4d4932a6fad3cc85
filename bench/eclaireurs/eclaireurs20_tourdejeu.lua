s = 0
graine = 12345
pos = {}
argent = {}
prison = {}
proprio = {}
parties = 0
genres = {[0] = 0, 1, 1, 2, 1, 3, 1, 1, 4, 1}
for partie = 1, 150 do
  for k = 0, 3 do
    pos[k] = 0
    argent[k] = 1500
    prison[k] = 0
  end
  for k = 0, 39 do proprio[k] = -1 end
  tour = 0
  j = 0
  repeat
    graine = (graine * 75 + 74) % 65537
    d1 = 1 + graine % 6
    graine = (graine * 75 + 74) % 65537
    d2 = 1 + graine % 6
    double = (d1 == d2) and 1 or 0
    if prison[j] > 0 then
      prison[j] = prison[j] - 1
      if double == 1 then prison[j] = 0 end
    end
    if prison[j] == 0 then
      p = pos[j] + d1 + d2
      if p >= 40 then argent[j] = argent[j] + 200 end
      p = p % 40
      pos[j] = p
      genre = genres[p % 10]
      if genre == 1 then
        prix = 60 + (p * 8)
        proprio2 = proprio[p]
        if proprio2 == -1 and argent[j] > prix then
          proprio[p] = j
          argent[j] = argent[j] - prix
        end
        if proprio2 >= 0 and proprio2 ~= j then
          loyer = math.floor(prix / 10) + ((d1 + d2) * 2)
          argent[j] = argent[j] - loyer
          argent[proprio2] = argent[proprio2] + loyer
        end
      elseif genre == 2 then
        argent[j] = argent[j] - 100 - (p * 2)
      elseif genre == 3 then
        bonus = (graine % 7) * 25
        argent[j] = argent[j] + bonus - 50
      elseif genre == 4 then
        prison[j] = 2
        pos[j] = 10
      end
    end
    if argent[j] < 0 then ruine = 1 else ruine = 0 end
    s = s + argent[j] + pos[j]
    j = (j + 1) % 4
    tour = tour + 1
  until not (ruine == 0 and tour < 400)
  s = s + tour
  parties = parties + 1
end
print(s)
