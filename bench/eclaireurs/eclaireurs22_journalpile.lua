pile = {}
base = 1
haut = 0
cap = 64
croissances = 0
perte = 0
vidage = 0
i = 0
for _ = 1, 60000 do
  v = (i * 7919) % 1000
  n = haut - base + 1
  if n >= cap then
    if cap < 1024 then
      cap = cap + 64
      croissances = croissances + 1
    else
      for _ = 1, 256 do
        x = pile[base]
        pile[base] = nil
        base = base + 1
        perte = perte + x
      end
    end
  end
  haut = haut + 1
  pile[haut] = v
  if i % 5000 == 4999 then
    n = haut - base + 1
    k = 0
    for _ = 1, n do
      x = pile[base]
      pile[base] = nil
      base = base + 1
      vidage = vidage + (x * (k % 7))
      k = k + 1
    end
    pile = {}
    base = 1
    haut = 0
    if cap > 64 then cap = 64 end
  end
  i = i + 1
end
n = haut - base + 1
s = croissances + perte + vidage + (n * 1000) + cap
print(s)
