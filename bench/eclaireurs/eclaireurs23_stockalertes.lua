qte = {}
nom = {}
prefixes = {"BOIS", "ART", "FER", "VIS"}
for k = 0, 59 do
  qte[k + 1] = 20 + (k * 7) % 30
  nom[k + 1] = prefixes[k % 4 + 1] .. tostring(k)
end
graine = 11
reappro = 0
trouves = 0
for jour = 0, 2699 do
  for _ = 1, 30 do
    graine = ((graine * 1103) + 12345) % 32768
    i = 1 + graine % 60
    q = qte[i] - 1 - (graine // 64) % 5
    if q < 0 then q = 0 end
    qte[i] = q
  end
  pos = 1
  repeat
    trouve = 0
    for j = pos, 60 do
      if qte[j] < 10 then trouve = j break end
    end
    pos = trouve
    if pos > 0 then
      qte[pos] = qte[pos] + 40
      reappro = reappro + 1
      pos = pos + 1
    end
  until not (pos ~= 0 and pos < 61)
  c = tostring(10 + graine % 50)
  p = 0
  for j = 1, 60 do
    if string.find(nom[j], c, 1, true) then p = j break end
  end
  trouves = trouves + p * qte[p]
  if jour % 7 == 6 then
    r = 1 + (jour % 3) * 20
    for j = r, r + 19 do qte[j] = qte[j] + 3 end
  end
end
s = 0
for i = 1, 60 do s = s + qte[i] end
s = s + reappro * 1000 + trouves
print(s)
