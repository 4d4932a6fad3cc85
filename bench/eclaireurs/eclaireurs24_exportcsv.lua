clients = {"Ty Coz", "Ar Men", "Breizh Bio", "Le Phare", "Mor Braz", "Kerbrat"}
depots = {"BRE", "QMP", "LRT", "VNS"}
graine = 73
longueurs = 0
lignes = 0
for k = 0, 13999 do
  graine = (graine * 1103 + 12345) % 32768
  client = clients[(graine // 16) % 6 + 1]
  depot = depots[(graine // 128) % 4 + 1]
  q = tostring(1 + (graine // 8) % 40)
  n = tostring(graine % 5)
  l = '"' .. client .. '"' .. "," .. q .. "," .. "(" .. depot .. ")" .. "," .. "[" .. n .. "]"
  niveau = k % 3
  if niveau > 0 then l = string.rep("\t", niveau) .. l end
  r = string.upper(client)
  c = string.sub(r, 1, 3) .. string.sub(depot, 1, 1) .. string.sub(q, 1, 2)
  longueurs = longueurs + #l + #c * 3
  lignes = lignes + 1
end
s = longueurs * 10 + lignes
print(s)
