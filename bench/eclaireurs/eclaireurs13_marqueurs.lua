cmds = {[0] = "ajoute", "retire", "double", "moitie", "garde"}
s = 0 v = 1 i = 0
for z = 1, 500000 do
  i = i + 1
  k = (i * 7) % 5
  c = cmds[k]
  if c == "ajoute" then v = v + i
  elseif c == "retire" then v = v - 3
  elseif c == "double" then v = math.fmod(v * 2, 100003)
  elseif c == "moitie" then if v >= 0 then v = v // 2 else v = -((-v) // 2) end
  elseif c == "garde" then s = s + math.fmod(v, 1000)
  end
end
print(s)
