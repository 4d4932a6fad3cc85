loyers = {}
for k = 0, 59 do loyers[k + 1] = 350 + ((k * 37) % 60) * 20 end
graine = 79
encaisse = 0
luxe = 0
for _ = 1, 2500 do
  graine = (graine * 1103 + 12345) % 32768
  indice = ((graine // 16) % 50 - 12) / 1000
  for i = 1, 60 do
    l = loyers[i] * (1 + indice)
    l = l * 100
    l = math.floor(l)
    l = l / 100
    if i <= 20 then l = math.min(l, 700) end
    l = math.max(l, 320)
    if i >= 21 then l = math.min(l, 1900) end
    loyers[i] = l
  end
  pos = 1
  repeat
    trouve = 0
    for j = pos, 60 do
      if loyers[j] > 1500 then trouve = j break end
    end
    pos = trouve
    if pos > 0 then luxe = luxe + 1 end
    pos = pos + 1
  until not (pos > 1 and pos < 61)
  for i = 1, 60 do encaisse = encaisse + loyers[i] end
end
s = encaisse + luxe * 1000
print(string.format("%.17g", s))
