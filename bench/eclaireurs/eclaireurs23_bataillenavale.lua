tailles = {[0] = 5, 4, 3, 3, 2}
g = {}
for i = 0, 9 do g[i] = {} end
s = 0
graine = 77
reprises = 0
for partie = 1, 500 do
  for i = 0, 9 do
    for j = 0, 9 do g[i][j] = 0 end
  end
  places = 0
  repeat
    taille = tailles[places]
    essais = 0
    repeat
      essais = essais + 1
      graine = ((graine * 1103) + 12345) % 32768
      dir = graine % 2
      if dir == 0 then
        x = (graine // 2) % (11 - taille)
        y = (graine // 32) % 10
      else
        x = (graine // 2) % 10
        y = (graine // 32) % (11 - taille)
      end
      libre = 1
      for k = 0, taille - 1 do
        if g[x + k * (1 - dir)][y + k * dir] > 0 then libre = 0 end
      end
    until libre == 1
    reprises = reprises + essais - 1
    for k = 0, taille - 1 do
      g[x + k * (1 - dir)][y + k * dir] = places + 1
    end
    places = places + 1
  until places == 5
  restant = 17
  tirs = 0
  repeat
    graine = ((graine * 1103) + 12345) % 32768
    i = graine % 10
    j = (graine // 16) % 10
    if g[i][j] > 0 then
      restant = restant - 1
      s = s + g[i][j]
      g[i][j] = -1
    end
    tirs = tirs + 1
  until not (restant ~= 0 and tirs < 300)
  s = s + (tirs * 10) + (restant * 1000)
end
s = s + (reprises * 100000)
print(s)
