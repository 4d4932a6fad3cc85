graine = 9
camions = 0
charge = 0
restes = 0
rang = 0
avant = 0
for _ = 1, 1500 do
  quai = 40
  for c = 11, 0, -1 do
    rang = rang + avant * c
    poids = 0
    volume = 0
    nb = 0
    repeat
      graine = (graine * 1103 + 12345) % 32768
      p = 20 + graine % 180
      w = 1 + (graine // 256) % 9
      poids = poids + p
      volume = volume + w
      nb = nb + 1
      quai = quai - 1
    until not (poids < 1800 and volume < 60 and nb < 14 and quai > 0)
    charge = charge + poids + volume * c
    camions = camions + 1
    if quai <= 0 then quai = 40 end
    avant = c
  end
  retard = 2 + graine % 6
  attente = 0
  repeat
    graine = (graine * 1103 + 12345) % 32768
    attente = attente + 1
    if graine % 3 == 0 then retard = retard - 1 end
  until not (retard > 0 or attente < 8)
  restes = restes + attente
end
s = camions * 1000000 + charge + restes * 7 + rang
print(s)
