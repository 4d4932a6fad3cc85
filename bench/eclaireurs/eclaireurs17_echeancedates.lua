function jours(y, m, d)
  if m <= 2 then y = y - 1 end
  local era = y // 400
  local yoe = y - era * 400
  local mm = m > 2 and m - 3 or m + 9
  local doy = (153 * mm + 2) // 5 + d - 1
  local doe = yoe * 365 + yoe // 4 - yoe // 100 + doy
  return era * 146097 + doe - 719468
end
function date(z)
  z = z + 719468
  local era = z // 146097
  local doe = z - era * 146097
  local yoe = (doe - doe // 1460 + doe // 36524 - doe // 146096) // 365
  local y = yoe + era * 400
  local doy = doe - (365 * yoe + yoe // 4 - yoe // 100)
  local mp = (5 * doy + 2) // 153
  local d = doy - (153 * mp + 2) // 5 + 1
  local m = mp < 10 and mp + 3 or mp - 9
  if m <= 2 then y = y + 1 end
  return y, m, d
end
s = 0
we = 0
q = 17
for i = 1, 40000 do
  q = (q * 1103 + 12345) % 32768
  y = 1900 + q % 200
  m = 1 + (q // 200) % 12
  q = (q * 1103 + 12345) % 32768
  d = 1 + q % 28
  z = jours(y, m, d) + (q // 28) % 1000
  w = (z + 70004) % 7
  if w == 6 then
    z = z + 2 we = we + 1
  elseif w == 0 then
    z = z + 1 we = we + 1
  end
  ay, am, ad = date(z)
  s = s + ay + am * 31 + ad
end
s = s * 10 + we
print(s)
