longueurs = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}
a = 1990
m = 1
j = 1
dimanches = 0
premiers = 0
controle = 0
etiquettes = 0
for k = 0, 29999 do
  j = j + 1
  lm = longueurs[m]
  if m == 2 then
    if a % 4 == 0 and a % 100 ~= 0 then lm = lm + 1 end
    if a % 400 == 0 then lm = lm + 1 end
  end
  if j > lm then
    j = 1
    m = m + 1
    if m > 12 then a = a + 1; m = 1 end
  end
  if k % 3 == 0 then
    d = string.format("%d-%02d-%02d", a, m, j)
    aa = tonumber(string.match(d, "^(%d+)"))
    x = string.sub(d, 6)
    mm = tonumber(string.match(x, "^(%d+)"))
    p = string.find(x, "-", 1, true)
    x = string.sub(x, p + 1)
    jj = tonumber(string.match(x, "^(%d+)"))
    q = aa
    mz = mm
    if mz < 3 then mz = mz + 12; q = q - 1 end
    h = (jj + (13 * (mz + 1)) // 5 + q + q // 4 - q // 100 + q // 400) % 7
    if h == 1 then dimanches = dimanches + 1 end
    if jj == 1 then premiers = premiers + 1 end
    controle = controle + h + mm * 31 + jj - (aa - 1990)
    etiquettes = etiquettes + #d
  end
end
s = dimanches * 100000 + premiers * 1000 + controle + etiquettes + a * 10000000
print(s)
