SOURCES = {[0] = "jean-pierre de la fontaine", "MARIE DU PONT", "anne-sophie le BRIS", "paul", "LOUIS-MARIE-JOSEPH DE SAINT-EXUPERY", "claire van der meer"}
PARTICULES = {de = true, la = true, du = true, le = true, van = true, der = true}
function majuscules(mot)
  mot = string.upper(string.sub(mot, 1, 1)) .. string.sub(mot, 2)
  local p = 1
  repeat
    local t = string.find(mot, "-", p, true) or 0
    if t > 0 then
      mot = string.sub(mot, 1, t) .. string.upper(string.sub(mot, t + 1, t + 1)) .. string.sub(mot, t + 2, t + 100)
    end
    p = t + 1
  until not (t > 0)
  return mot
end
function compter_voyelles(mot)
  local n = 0
  for k = 1, #mot do
    if string.find("aeiouy", string.lower(string.sub(mot, k, k)), 1, true) then n = n + 1 end
  end
  return n
end
function mettre_en_forme(src)
  nom = ""
  initiales = ""
  voyelles = 0
  local p = 1
  repeat
    local f = string.find(src, " ", p, true) or (#src + 1)
    local mot = string.lower(string.sub(src, p, f - 1))
    if not PARTICULES[mot] then
      mot = majuscules(mot)
      initiales = initiales .. string.sub(mot, 1, 1)
    end
    voyelles = voyelles + compter_voyelles(mot)
    if p > 1 then nom = nom .. " " end
    nom = nom .. mot
    p = f + 1
  until not (p <= #src)
end
function tarifer(poids, zone)
  if poids <= 250 then tarif = 4.5 + zone return end
  if poids <= 1000 then tarif = 6.8 + (zone * 1.5) return end
  if poids <= 3000 then tarif = 9.9 + (zone * 2) return end
  tarif = 15 + (zone * 3)
end
function surtaxer(poids)
  surtaxe = surtaxe + math.floor((poids - 2000) / 500)
  if poids < 4000 then return end
  surtaxe = surtaxe + 1
end
s = 0
i = 0
surtaxe = 0
for it = 1, 4000 do
  mettre_en_forme(SOURCES[i % 6])
  poids = 100 + (i * 37) % 4900
  zone = i % 5
  tarifer(poids, zone)
  if poids > 2000 then surtaxer(poids) end
  k = math.floor(tarif * 100)
  etiq = nom .. ";" .. string.format("%d", k) .. ";" .. initiales
  le = #etiq
  pp = string.find(etiq, "-P", 1, true) or 0
  ps = string.find(etiq, "-S", 1, true) or 0
  pm = string.find(etiq, "-M", 1, true) or 0
  s = s + le + k + voyelles + pp + ps + pm
  i = i + 1
end
s = s + surtaxe
print(s)
