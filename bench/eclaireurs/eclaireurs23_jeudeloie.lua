pos = {}
attente = {}
s = 0
graine = 61
ponts = 0
chutes = 0
oies = 0
rebonds = 0
liberes = 0
attentes = 0
function coup(j)
  c = pos[j]
  if c + de == 63 then
    c = 63
  elseif c + de > 63 then
    c = 126 - c - de
    rebonds = rebonds + 1
  else
    c = c + de
  end
  if c == 6 then
    c = 12
    ponts = ponts + 1
  elseif c == 42 or c == 58 then
    if c == 42 then c = 30 end
    if c == 58 then c = 0 end
    chutes = chutes + 1
  elseif c % 9 == 0 and c > 0 and c < 63 then
    c = c + de
    if c > 63 then c = 126 - c end
    oies = oies + 1
  elseif c == 19 then
    attente[j] = 2
  elseif c == 31 then
    if puits >= 0 then liberes = liberes + 1 end
    puits = j
  end
  pos[j] = c
end
for _ = 1, 1800 do
  for j = 0, 3 do
    pos[j] = 0
    attente[j] = 0
  end
  puits = -1
  fini = 0
  tours = 0
  repeat
    for j = 0, 3 do
      graine = ((graine * 1103) + 12345) % 32768
      de = 2 + graine % 6 + (graine // 8) % 6
      if attente[j] > 0 then
        attente[j] = attente[j] - 1
      elseif j == puits then
        attentes = attentes + 1
      else
        coup(j)
      end
      if pos[j] == 63 then fini = 1 end
    end
    tours = tours + 1
  until not (fini == 0 and tours < 200)
  s = s + tours + pos[0] + (pos[1] * 2) + (pos[2] * 3) + (pos[3] * 4)
end
s = s + (ponts * 10) + (chutes * 100) + (oies * 1000) + (rebonds * 10000) + (liberes * 100000) + (attentes * 1000000)
print(s)
