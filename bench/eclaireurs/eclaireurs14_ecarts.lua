cumul = {[0] = 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334}
function bissextile(y)
  if y % 4 == 0 and y % 100 ~= 0 then bi = 1 else bi = 0 end
  if y % 400 == 0 then bi = 1 end
  return bi
end
s = 0 q = 31
for z = 1, 2 do
  for e = 1, 20000 do
    for c = 1, 0, -1 do
      q = (q * 1103 + 12345) % 32768
      y = 1800 + q % 400
      q = (q * 1103 + 12345) % 32768
      m = 1 + q % 12
      d = 1 + (q // 12) % 28
      bi = bissextile(y)
      cu = cumul[m - 1]
      if m > 2 then cu = cu + bi end
      yp = y - 1
      dn = 365 * yp + yp // 4 - yp // 100 + yp // 400 + cu + d
      if c == 1 then d1 = dn end
    end
    s = s + math.abs(dn - d1) + d1 % 7
  end
end
print(s)
