s = 0
g = 0
victoires = 0
nulles = 0
b = {}
for _ = 1, 3000 do
  for r = 0, 2 do
    b[r] = {}
    for c = 0, 2 do b[r][c] = "" end
  end
  coup = 0
  fini = 0
  joueur = "X"
  repeat
    depart = ((g * 5) + (coup * 7)) % 9
    k = 0
    repeat
      p = (depart + k) % 9
      r = p // 3
      c = p - r * 3
      pris = (b[r][c] ~= "")
      k = k + 1
    until not pris
    b[r][c] = joueur
    coup = coup + 1
    lg = (b[r][0] == b[r][1] and b[r][1] == b[r][2]) and 1 or 0
    cl = (b[0][c] == b[1][c] and b[1][c] == b[2][c]) and 1 or 0
    d1 = (b[0][0] == b[1][1] and b[1][1] == b[2][2]) and 1 or 0
    d2 = (b[0][2] == b[1][1] and b[1][1] == b[2][0]) and 1 or 0
    m = (b[1][1] ~= "") and 1 or 0
    gagne = lg + cl + (d1 + d2) * m
    if gagne > 0 then
      victoires = victoires + 1
      s = s + coup * 10
      if joueur == "O" then s = s + 1 end
      fini = 1
    elseif coup == 9 then
      nulles = nulles + 1
      fini = 1
    end
    if joueur == "X" then joueur = "O" else joueur = "X" end
  until fini ~= 0
  l = b[0][0] .. b[1][1] .. b[2][2] .. b[0][2] .. b[2][0]
  s = s + #l + k * 3
  g = g + 1
end
s = s + (victoires * 100000) + (nulles * 7)
print(s)
