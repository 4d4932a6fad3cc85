prenoms = {[0] = "Paul", "Anne", "Marc", "Julie", "Omar", "Leo", "Ines", "Hugo"}
noms = {[0] = "Martin", "Le Gall", "Bernard", "Dubois", "Lemaire", "Roux"}
s = 0
q = 131
for r = 1, 720 do
  fiches = {}
  for i = 1, 48 do
    q = (q * 1103 + 12345) % 32768
    fiches[i] = noms[(q // 8) % 6] .. " " .. prenoms[q % 8]
  end
  table.sort(fiches, function(a, b) return a:lower() < b:lower() end)
  t = {fiches[1]}
  for i = 2, 48 do
    if fiches[i]:lower() ~= t[#t]:lower() then t[#t + 1] = fiches[i] end
  end
  n = #t
  p = -1
  for i = 1, n do
    if t[i]:lower():find("mar", 1, true) then p = i - 1 break end
  end
  l = #table.concat(t, "|")
  s = s + n * 1000 + p * 100000 + l
end
print(s)
