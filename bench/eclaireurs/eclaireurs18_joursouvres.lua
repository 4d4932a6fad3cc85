fer = {}
for m = 1, 12 do fer[m] = {} end
hol = {1, 1, 5, 1, 5, 8, 7, 14, 8, 15, 11, 1, 11, 11, 12, 25}
for k = 1, 16, 2 do fer[hol[k]][hol[k + 1]] = true end
mois = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}
s = 0 mx = 0 nmx = 0
w = 5
for an = 1600, 3199 do
  if an % 400 == 0 then bis = 1
  elseif an % 100 == 0 then bis = 0
  elseif an % 4 == 0 then bis = 1
  else bis = 0 end
  for m = 1, 12 do
    nj = mois[m]
    if m == 2 then nj = nj + bis end
    ouv = 0
    for j = 1, nj do
      if w < 5 and not fer[m][j] then ouv = ouv + 1 end
      w = w + 1
      if w == 7 then w = 0 end
    end
    s = s + ouv * m
    if ouv > mx then mx = ouv nmx = 1
    elseif ouv == mx then nmx = nmx + 1 end
  end
end
s = ((s * 100) + mx) * 1000 + nmx
print(s)
