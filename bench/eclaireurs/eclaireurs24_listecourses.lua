articles = {"Pain", "LAIT", "oeufs", "Beurre", "pommes", "Riz", "cafe", "The", "pates", "Sucre", "sel", "Miel", "chou", "Kiwi"}
liste = {}
graine = 43
ajouts = 0
doublons = 0
retraits = 0
corrections = 0
rayes = 0
r = ""
for k = 0, 13999 do
  graine = (graine * 1103 + 12345) % 32768
  art = articles[(graine // 16) % 14 + 1]
  op = (graine // 256) % 4
  if op < 2 then
    p = 0
    for i = 1, #liste do
      if string.lower(liste[i]) == string.lower(art) then p = i break end
    end
    if p == 0 then
      liste[#liste + 1] = art
      ajouts = ajouts + 1
    else
      doublons = doublons + 1
    end
  elseif op == 2 then
    art = string.sub(art, 1, 3)
    p = 0
    for i = 1, #liste do
      if string.find(string.lower(liste[i]), string.lower(art), 1, true) then p = i break end
    end
    if p > 0 then
      r = table.remove(liste, p)
      retraits = retraits + #r
    end
    retraits = retraits + p
  else
    p = 0
    for i = 1, #liste do
      if not string.find(string.lower(liste[i]), "e", 1, true) then p = i break end
    end
    if p > 0 then liste[p] = art end
    corrections = corrections + p
  end
  if k % 40 == 39 then
    if #liste > 20 then
      for i = #liste, 21, -1 do liste[i] = nil end
    end
    vieux = table.remove(liste, 1)
    rayes = rayes + #vieux
  end
end
s = ajouts * 1000000 + doublons * 10000 + retraits + corrections * 3 + rayes * 7 + #liste
print(s)
