NOMS = {[0] = "jean pierre", "marie", "anne sophie", "luc", "paul henri"}
VILLES = {[0] = "saint malo", "lyon", "aix en provence", "brest"}
function remplace(t, a, b)
  local r, p = "", 1
  while true do
    local q = string.find(t, a, p, true)
    if not q then break end
    r = r .. string.sub(t, p, q - 1) .. b
    p = q + #a
  end
  return r .. string.sub(t, p)
end
function position(t, a)
  local q = string.find(t, a, 1, true)
  return q or 0
end
s = 0
bloc = ""
i = 0
for _ = 1, 6000 do
  f = remplace(NOMS[i % 5], " ", "_")
  f = f .. ";" .. VILLES[(i * 3) % 4] .. ";"
  f = f .. "(" .. string.format("%d", (i * 7) % 20) .. ")" .. ";'ok'"
  f = remplace(remplace(f, "(", "{"), ")", "}")
  f = remplace(f, "'", "\"")
  f = remplace(f, ";", "\t")
  g = remplace(f, "\t", "|")
  p1 = position(g, "|")
  p2 = position(g, "{")
  g = remplace(g, "_", " ")
  g = string.upper(string.sub(g, 1, 1)) .. string.sub(g, 2)
  s = s + p1 + p2 + #g
  bloc = bloc .. f .. "~"
  if i % 50 == 49 then
    bloc = remplace(bloc, "~", "\r\n")
    pq = position(bloc, "\"")
    lb = #bloc
    bloc = remplace(bloc, "\r\n", "~")
    bloc = remplace(bloc, " ", "\t")
    pt = position(bloc, "~")
    s = s + pq + lb + pt
    bloc = ""
  end
  i = i + 1
end
print(s)
