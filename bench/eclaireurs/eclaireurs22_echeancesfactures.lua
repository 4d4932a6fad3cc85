function bissextile(y)
  local b = 0
  if y % 4 == 0 and y % 100 ~= 0 then b = 1 end
  if y % 400 == 0 then b = 1 end
  return b
end
function jour(y, m, d)
  if d > 30 then return nil end
  local y2 = y
  if m <= 2 then y2 = y - 1 end
  era = math.floor(y2 / 400)
  yoe = y2 - (era * 400)
  mp = (m + 9) % 12
  doy = math.floor(((153 * mp) + 2) / 5) + d - 1
  doe = (yoe * 365) + math.floor(yoe / 4) - math.floor(yoe / 100) + doy
  return (era * 146097) + doe - 719468
end
function date(n)
  z = n + 719468
  era = math.floor(z / 146097)
  doe = z - (era * 146097)
  yoe = math.floor((doe - math.floor(doe / 1460) + math.floor(doe / 36524) - math.floor(doe / 146096)) / 365)
  doy = doe - ((365 * yoe) + math.floor(yoe / 4) - math.floor(yoe / 100))
  mp = math.floor(((5 * doy) + 2) / 153)
  jj = doy - math.floor(((153 * mp) + 2) / 5) + 1
  mm = (mp + 2) % 12 + 1
  aa = yoe + (era * 400)
  if mm <= 2 then aa = aa + 1 end
  return aa, mm, jj
end
longueurs = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}
function mois(y, m)
  local lm = longueurs[m]
  if m == 2 then lm = lm + bissextile(y) end
  return lm
end
total = 0
invalides = 0
reports = 0
i = 0
for _ = 1, 3000 do
  y = 2020 + i % 9
  m = 1 + (i * 5) % 12
  d = 1 + (i * 11) % 31
  local j = jour(y, m, d)
  if j then
    n = j + 45
    yy, mm, dd = date(n)
    e = n + mois(yy, mm) - dd
    wd = (e + 3) % 7
    if wd >= 5 then
      e = e + 7 - wd
      reports = reports + 1
    end
    local a2, m2, d2 = date(e)
    total = total + e - n + (d2 * 3) + m2
  else
    invalides = invalides + 1
  end
  i = i + 1
end
s = total + (invalides * 100000) + (reports * 1000)
print(s)
