etats = {[0] = "A", "X", "R"}
dests = {[0] = "Brest", "Montpellier", "Lille", "Ajaccio", "Strasbourg"}
st = {}
pd = {}
ds = {}
arch = {}
graine = 31
lettres = 0
retours = 0
archives = 0
poidsarch = 0
for _ = 1, 2000 do
  for r = 0, 39 do
    graine = ((graine * 1103) + 12345) % 32768
    st[r] = etats[graine % 3]
    pd[r] = (graine * 3) % 30000
    ds[r] = dests[(graine // 16) % 5]
  end
  na = 0
  for r = 0, 39 do
    lettres = lettres + #ds[r]
    if st[r] == "R" then retours = retours + pd[r] end
    if st[r] == "X" then
      arch[na] = pd[r]
      na = na + 1
    end
  end
  for k = 0, na - 1 do
    poidsarch = poidsarch + arch[k]
  end
  archives = archives + na
end
s = 640 + lettres + retours + (archives * 1000) + poidsarch
print(s)
