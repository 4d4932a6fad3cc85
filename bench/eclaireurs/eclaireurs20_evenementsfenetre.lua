GENRES = {[0] = "clic", "touche", "molette", "glisse", "touche", "clic"}
T1 = {[0] = "B", "O", "N", "J", "O", "U", "R", "O", "K", "A", "O", "K", "Z"}
T2 = {[0] = "X", "O", "K", "Y", "W"}
RANGS = {clic = 0, molette = 1, glisse = 2, touche = 3}
function journaliser(v)
  journal = journal .. string.format("%d", v) .. ";"
  if #journal > 60 then journal = string.sub(journal, -30) end
end
function souris(bloc)
  local e1 = string.find(evt, " ", 1, true)
  local e2 = string.find(evt, " ", e1 + 1, true)
  local x = tonumber(string.sub(evt, e1 + 1, e2 - 1))
  local y = tonumber(string.sub(evt, e2 + 1, e2 + 9))
  if bloc == 1 then
    local b = math.floor(x / 160) + (math.floor(y / 120) * 4)
    if b % 3 == 0 then journaliser(b) end
    return b
  elseif bloc == 2 then
    defil = defil + math.floor((y - 240) / 40)
    return 1
  else
    return (math.abs(x - 320) * math.abs(y - 240)) % 97
  end
end
function clavier()
  saisie = saisie .. string.sub(evt, #evt, #evt)
  saisie = string.sub(saisie, -2)
  local ok = (saisie == "OK") and 1 or 0
  if ok == 1 then
    valides = valides + 1
    saisie = ""
  end
  return ok * 5
end
s = 0
i = 0
saisie = ""
journal = ""
valides = 0
defil = 0
for it = 1, 25000 do
  genre = GENRES[i % 6]
  evt = genre .. " "
  if i % 6 == 1 then
    evt = evt .. T1[i % 13]
  elseif i % 6 == 4 then
    evt = evt .. T2[i % 5]
  else
    x = (i * 37) % 640
    y = (i * 23) % 480
    evt = evt .. string.format("%d", x) .. " " .. string.format("%d", y)
  end
  k = RANGS[genre]
  if k == 3 then r = clavier() else r = souris(k + 1) end
  s = s + r
  i = i + 1
end
lj = #journal
s = s + lj + (valides * 100) + defil
print(s)
