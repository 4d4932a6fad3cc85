bonnes = 0
mauvaises = 0
mesures = 0
graine = 17
i = 0
for _ = 1, 4500 do
  local parts = {"TM"}
  q = 33 + i % 90
  parts[#parts + 1] = string.char(q)
  somme = q
  for _ = 1, 6 do
    graine = ((graine * 1103) + 12345) % 32768
    b1 = 33 + graine % 90
    b2 = 33 + (graine // 128) % 90
    parts[#parts + 1] = string.char(b1, b2)
    somme = somme + b1 + b2
  end
  somme = somme % 8100
  c1 = 33 + somme // 90
  c2 = 33 + somme % 90
  parts[#parts + 1] = string.char(c1, c2)
  f = table.concat(parts)
  if i % 23 == 5 then f = string.gsub(f, "A", "B") end
  n = #f
  calc = 0
  for p = 3, n - 2 do
    calc = calc + string.byte(f, p)
  end
  calc = calc % 8100
  v = string.byte(f, n - 1) * 256 + string.byte(f, n)
  lu = (((v // 256) - 33) * 90) + (v % 256) - 33
  if lu == calc then
    bonnes = bonnes + 1
    mesures = mesures + calc
  else
    mauvaises = mauvaises + 1
  end
  i = i + 1
end
s = (bonnes * 100000) + (mauvaises * 1000) + mesures
print(s)
