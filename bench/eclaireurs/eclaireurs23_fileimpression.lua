graine = 71
feuilles = 0
bourrages = 0
relus = 0
cycles = 0
sale = 0
avant = 0
for _ = 1, 10000 do
  graine = ((graine * 1103) + 12345) % 32768
  pages = 1 + graine % 30
  b = 0
  reste = pages - 1
  while true do
    relus = relus + avant
    graine = ((graine * 1103) + 12345) % 32768
    if graine % 40 == 0 and b < 3 then
      b = b + 1
      reste = reste + 2
    end
    feuilles = feuilles + 1
    avant = reste
    if reste == 0 then break end
    reste = reste - 1
  end
  bourrages = bourrages + b
  sale = sale + pages
  if sale > 60 then
    repeat
      sale = sale - 9
      cycles = cycles + 1
    until math.floor(math.max(sale, 0) / 10) == 0
  end
end
s = feuilles + (bourrages * 1000000) + relus + (cycles * 100) + sale
print(s)
