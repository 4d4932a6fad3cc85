libs = {"pomme rouge bio", "lait demi ecreme", "\"pain\" de mie", "cafe moulu - arabica", "the vert", "confiture \"maison\" de fraise", "riz long - grain", "huile d'olive vierge"}
rays = {"frais", "epicerie", "boulangerie", "boissons", "bio"}
function texte(v)
  if v == math.floor(v) then return string.format("%d", v) end
  local t = string.format("%.9f", v)
  t = string.gsub(t, "0+$", "")
  t = string.gsub(t, "%.$", "")
  return t
end
mots = 0
guill = 0
tirets = 0
longueur = 0
i = 0
for _ = 1, 6000 do
  lib = libs[(i * 7) % 8 + 1]
  ray = rays[(i * 3) % 5 + 1]
  p = texte(((i * 37) % 2000) / 100)
  l = lib .. ";" .. ray .. ";" .. p
  l = string.gsub(l, ";", "\t")
  n1 = #l
  l = string.gsub(l, "\t", "|")
  l = string.gsub(l, "\"", "'")
  n2 = #l
  c = string.match(lib, "^%s*(.-)%s*$")
  c = string.upper(string.gsub(c, " ", "_"))
  n3 = #c
  d = string.gsub(c, "_", "")
  n4 = #d
  mots = mots + n3 - n4 + 1
  g = string.gsub(string.gsub(lib, "\"", " "), " ", "")
  n5 = #g
  c = string.gsub(lib, " ", "")
  n6 = #c
  guill = guill + n6 - n5
  t = string.find(l, "-", 1, true) or 0
  tirets = tirets + t
  longueur = longueur + n1 + n2 + n3
  i = i + 1
end
s = mots + (guill * 100) + tirets + longueur
print(s)
