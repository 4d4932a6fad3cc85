prix = {[0] = 1.2, 0.85, 2.4, 3.1, 0.99, 5.5, 4.2, 1.75, 2.05, 7.9, 12.5, 0.6, 3.3, 2.2, 1.1, 9.9, 6.45, 4.75, 0.45, 15, 2.65, 3.95, 1.35, 8.2, 5.1, 0.75, 2.9, 11.4, 6.8, 3.6}
pts = 0 nf = 0 paliers = 0
function ligneprix(a, n)
  p = prix[a]
  v = p * n
  if a < 5 and n >= 3 then v = v - p
  elseif n == 4 then v = v * 0.9 end
  ligne = math.floor(v * 100 + 0.5) / 100
  if a < 20 then tx = 0.055 else tx = 0.2 end
  taxe = ligne * tx
end
function fidelite()
  pt = math.floor(tot)
  if fidele == 1 and gros == 1 then pt = pt * 2 end
  pts = pts + pt
  nf = nf + 1
  if pts < 1000 then return end
  pts = pts - 1000
  paliers = paliers + 1
end
q = 41 s = 0 nb = 0 bons = 0
for ticket = 1, 18000 do
  q = (q * 1103 + 12345) % 32768
  na = 1 + (q // 8) % 12
  if (q // 1024) % 3 == 0 then fidele = 1 else fidele = 0 end
  tot = 0 tva = 0
  for k = 1, na do
    q = (q * 1103 + 12345) % 32768
    ligneprix((q // 16) % 30, 1 + q % 4)
    tot = tot + ligne
    tva = tva + taxe
  end
  if tot > 60 then gros = 1 else gros = 0 end
  if tot >= 100 then
    tot = tot - 5
    bons = bons + 1
  end
  if fidele ~= 0 or gros ~= 0 then fidelite() end
  s = s + tot + tva
  nb = nb + na
end
s = math.floor(s * 100) * 100000 + bons * 7 + nf * 3 + paliers * 11 + pts + nb
print(s)
