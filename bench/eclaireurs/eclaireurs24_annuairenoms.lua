choix = {"  jean-yves le roux", "marie-anne", "  MARIE-ANNE  ", "   ", "paul", " Paul", "anne-sophie martin-roy  ", "yann"}
graine = 13
doublons = 0
vides = 0
usage = 0
etiquettes = 0
prec = ""
for k = 0, 15999 do
  graine = (graine * 1103 + 12345) % 32768
  brut = choix[(graine // 128) % 8 + 1]
  brut = string.match(brut, "^%s*(.-)%s*$")
  if brut == "" then vides = vides + 1 end
  if brut ~= "" then
    brut = string.upper(string.sub(brut, 1, 1)) .. string.sub(brut, 2)
    if string.lower(brut) == string.lower(prec) then doublons = doublons + 1 end
    p = 0
    for i = #brut, 1, -1 do
      if string.sub(brut, i, i) == "-" then p = i break end
    end
    if p > 0 then brut = string.sub(brut, p + 1) end
    usage = usage + #brut + p * 3
    prec = brut
  end
  e = string.format("%X", k + 250)
  etiquettes = etiquettes + #e
end
s = doublons * 100000 + vides * 1000 + usage + etiquettes
print(s)
