function ecrire(x)
  if x == math.floor(x) then return string.format("%d", x) end
  local t = string.format("%.9f", x)
  t = string.gsub(t, "0+$", "")
  t = string.gsub(t, "%.$", "")
  return t
end
s = 0
q, pu, cat = {}, {}, {}
taux = {[0] = 0.055, 0.1, 0.2, 0}
cel = {}
for l = 0, 19 do cel[l] = {} end
rec = 0
for it = 1, 500 do
  for l = 0, 19 do
    q[l] = 1 + ((l * 7) + rec) % 13
    pu[l] = 5 + ((l * 11) + (rec * 3)) % 40
    cat[l] = (l + rec) % 4
  end
  for l = 0, 19 do
    local r = cel[l]
    r[0] = q[l]
    r[1] = pu[l]
    r[2] = r[0] * r[1]
    r[3] = math.floor((r[2] * taux[cat[l]] * 100) + 0.5) / 100
    r[4] = r[2] + r[3]
    if l > 0 then r[4] = r[4] + cel[l - 1][4] end
  end
  total = cel[19][4]
  for l = 0, 19 do
    cel[l][5] = math.floor(cel[l][4] * 1000 / total) / 10
    ligne = ""
    for c = 0, 5 do
      if c > 0 then ligne = ligne .. ";" end
      ligne = ligne .. ecrire(cel[l][c])
    end
    ll = #ligne
    pp = string.find(ligne, ".", 1, true) or 0
    s = s + ll + pp
  end
  s = s + total
  rec = rec + 1
end
s = math.floor((s * 100) + 0.5)
print(string.format("%d", s))
