noms = {[0] = "martin", " le goff ", "DUPONT", "  bernard", "de la tour", "petit "}
prenoms = {[0] = "jean", "anne marie", " luc", "sophie", "paul"}
villes = {[0] = "paris", "saint malo", "lyon ", " aix en provence"}
s = 0
graine = 19
total = 0
vides = 0
hexa = 0
soulignes = 0
for _ = 1, 6000 do
  graine = ((graine * 1103) + 12345) % 32768
  nom = noms[graine % 6]
  pre = prenoms[(graine // 8) % 7] or ""
  ville = villes[(graine // 64) % 4]
  code = 1000 + (graine * 7) % 95000
  l = nom .. "|" .. pre .. "|" .. ville .. "|" .. tostring(code)
  champs = {}
  for champ in string.gmatch(l .. "|", "([^|]*)|") do
    c = string.match(champ, "^ *(.-) *$")
    if c == "" then
      vides = vides + 1
    else
      c = string.upper(string.sub(c, 1, 1)) .. string.sub(c, 2)
    end
    c = string.gsub(c, " ", "_")
    champs[#champs + 1] = c
  end
  f = table.concat(champs, "|")
  pd = 0
  for k = #f, 1, -1 do
    if string.sub(f, k, k) == "_" then pd = k break end
  end
  soulignes = soulignes + pd
  f = string.gsub(f, "|", "\t")
  total = total + #f
  hexa = hexa + (string.byte(f, 1) * 256) + string.byte(f, 2)
  s = s + #string.format("%X", code)
end
s = s + total + (vides * 100000) + hexa + soulignes
print(s)
