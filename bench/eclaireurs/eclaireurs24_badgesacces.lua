sens_lettres = {"E", "S", "V", "X"}
graine = 67
entrees = 0
sorties = 0
visiteurs = 0
refus = 0
ids = 0
heures = 0
octets = 0
h = 25200
for _ = 1, 1050 do
  lot = {}
  for i = 1, 40 do
    graine = (graine * 1103 + 12345) % 32768
    p = sens_lettres[(graine // 64) % 4 + 1]
    h = h + 1 + (graine // 8) % 90
    lot[i] = {p, graine % 20000, h}
  end
  octets = octets + 40 * 7
  for i = 1, 40 do
    f = lot[i]
    ids = ids + f[2]
    heures = heures + f[3] % 3600
    c = f[1]
    if c == "E" then entrees = entrees + 1
    elseif c == "S" then sorties = sorties + 1
    elseif c == "V" then visiteurs = visiteurs + 1
    else refus = refus + 1 end
  end
  if h > 72000 then h = 25200 end
end
s = entrees * 1000000 + sorties * 10000 + visiteurs * 100 + refus + ids + heures + octets + 512
print(s)
