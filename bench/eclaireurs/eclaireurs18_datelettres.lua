decal = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}
jours = {[0] = "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"}
mois = {"janvier", "fevrier", "mars", "avril", "mai", "juin", "juillet", "aout", "septembre", "octobre", "novembre", "decembre"}
q = 1 s = 0
for it = 1, 20000 do
  q = (q * 1103 + 12345) % 32768
  an = 1950 + q % 100
  q = (q * 1103 + 12345) % 32768
  mo = 1 + (q // 16) % 12
  jo = 1 + (q // 512) % 28
  iso = string.format("%d-%02d-%02d", an, mo, jo)
  ya = tonumber(iso:sub(1, 4))
  ym = tonumber(iso:sub(6, 7))
  yj = tonumber(iso:sub(9, 10))
  t = decal[ym]
  y = ya
  if ym < 3 then y = y - 1 end
  w = (y + y // 4 - y // 100 + y // 400 + t + yj) % 7
  jr = jours[w]
  if yj == 1 then n = "1er" else n = tostring(yj) end
  l = jr:sub(1, 1):upper() .. jr:sub(2) .. " " .. n .. " " .. mois[ym] .. " " .. an
  s = s + #l * 7 + w + l:byte(1)
end
print(s)
