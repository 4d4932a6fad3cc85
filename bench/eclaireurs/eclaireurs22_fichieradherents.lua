noms = {"MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT", "PETIT"}
pres = {"Jean", "Marie", "Luc", "Anne", "Paul"}
vils = {"Paris", "Lyon", "PARIS", "Tours"}
function decoupe(t)
  local r = {}
  for m in string.gmatch(t .. "|", "([^|]*)|") do r[#r + 1] = m end
  return r
end
ages = 0
parisiens = 0
points = 0
longueur = 0
i = 0
for _ = 1, 6000 do
  r = noms[(i * 7) % 6 + 1] .. "|" .. pres[(i * 5) % 5 + 1] .. "|" .. tostring(1950 + (i * 7) % 60) .. "|" .. vils[(i * 3) % 4 + 1] .. "|" .. tostring((i * 13) % 100)
  f = decoupe(r)
  n = #f
  an = tonumber(f[3])
  age = 2026 - an
  ages = ages + age
  if string.lower(f[4]) == "paris" then parisiens = parisiens + 1 end
  pt = tonumber(f[5])
  pt = pt + math.floor(age / 10)
  points = points + pt
  f[5] = tostring(pt)
  o = table.concat(f, "|")
  longueur = longueur + #o + n
  i = i + 1
end
s = ages + (parisiens * 1000) + points + longueur
print(s)
