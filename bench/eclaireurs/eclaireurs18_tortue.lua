cmds = {[0] = "AV", "AV", "RE", "TD", "TG", "LC"}
grille = {}
for x = 0, 39 do
  grille[x] = {}
  for y = 0, 39 do grille[x][y] = 0 end
end
q = 8 s = 0 nouv = 0
for tour = 1, 1500 do
  p = ""
  for i = 1, 20 do
    q = (q * 1103 + 12345) % 32768
    p = p .. cmds[(q // 256) % 6] .. (1 + q % 9) .. ";"
  end
  x = 20 y = 20 d = 0 crayon = 1 pos = 1
  lp = #p
  repeat
    fin = p:find(";", pos, true)
    w = p:sub(pos, fin - 1)
    pos = fin + 1
    k = w:sub(1, 2)
    n = tonumber(w:sub(3, 4))
    if k == "AV" then
      if d == 0 then dx, dy = 1, 0 elseif d == 1 then dx, dy = 0, 1
      elseif d == 2 then dx, dy = -1, 0 else dx, dy = 0, -1 end
      for t = 1, n do
        x = (x + dx + 40) % 40
        y = (y + dy + 40) % 40
        if crayon == 1 then
          if grille[x][y] == 0 then nouv = nouv + 1 end
          grille[x][y] = grille[x][y] + 1
        end
      end
    elseif k == "RE" then
      if d == 0 then dx, dy = -1, 0 elseif d == 1 then dx, dy = 0, -1
      elseif d == 2 then dx, dy = 1, 0 else dx, dy = 0, 1 end
      x = (x + dx * n + 400) % 40
      y = (y + dy * n + 400) % 40
    elseif k == "TD" then d = (d + n) % 4
    elseif k == "TG" then d = (d + 3 * n) % 4
    elseif k == "LC" then crayon = n % 2 end
  until not (pos < lp)
  s = s + x * y
end
s = s * 10000 + nouv
print(s)
