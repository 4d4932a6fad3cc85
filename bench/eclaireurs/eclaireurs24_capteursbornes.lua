basv = {0, -20, 10, 100}
hautv = {50, 40, 90, 400}
graine = 5
depasse = 0
somme = 0
controle = 0
bras = 0
tronc = 0
degres = 1
for k = 0, 23999 do
  graine = (graine * 1103 + 12345) % 32768
  voie = graine % 4
  bas = basv[voie + 1]
  haut = hautv[voie + 1]
  brut = (graine // 4) % 500 - 60
  tronc = k % 2
  avant = brut * 0.75 + 2.5
  v = avant
  if v < bas then v = bas elseif v > haut then v = haut end
  if tronc == 1 then
    if v >= 0 then v = math.floor(v) else v = math.ceil(v) end
  end
  if avant ~= v then depasse = depasse + 1 end
  somme = somme + v
  if k % 50 == 0 then
    controle = controle + 0 + bas + haut * 2 + 1 + 2 + 3 + tronc
    degres = math.floor(k / 50 + 0.5) % 2
  end
  if degres == 1 then
    angle = voie * 15
    bras = bras + math.sin(angle * math.pi / 180) + math.cos(angle * math.pi / 180)
  else
    angle = voie * 15 * math.pi / 180
    bras = bras + math.sin(angle) + math.cos(angle)
  end
end
s = depasse * 1000000 + somme + controle * 100 + bras
print(string.format("%.17g", s))
