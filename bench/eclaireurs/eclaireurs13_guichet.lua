f = {}
s = 0 tete = 0 queue = 0 nb = 0 attente = 0 h = 0
for z = 1, 600000 do
  h = h + 1
  a = ((h % 100000) * 7919) % 10
  if a < 4 and nb < 64 then
    f[queue] = h
    queue = queue + 1
    if queue == 64 then queue = 0 end
    nb = nb + 1
  end
  if h % 3 > 0 and nb > 0 then
    attente = attente + (h - f[tete])
    tete = tete + 1
    if tete == 64 then tete = 0 end
    nb = nb - 1
    s = s + 1
  end
end
s = s + attente + nb
print(s)
