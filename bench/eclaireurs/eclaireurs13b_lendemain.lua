mois = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}
function lendemain(j, mm, aa)
  d = j + 1
  m = mm
  y = aa
  nj = mois[m]
  b = ((y % 4 == 0) and 1 or 0) - ((y % 100 == 0) and 1 or 0) + ((y % 400 == 0) and 1 or 0)
  if m == 2 then nj = nj + b end
  if d > nj then
    d = 1
    m = m + 1
    if m > 12 then y = y + 1 end
    m = (m - 1) % 12 + 1
  end
  return d, m, y
end
f = 0 wd = 3
v0, v1, v2 = 1, 1, 1990
for z = 1, 250000 do
  v0, v1, v2 = lendemain(v0, v1, v2)
  wd = (wd + 1) % 7
  if v0 == 13 and wd == 4 then f = f + 1 end
end
s = f * 100000000 + v2 * 10000 + v1 * 100 + v0
print(s)
