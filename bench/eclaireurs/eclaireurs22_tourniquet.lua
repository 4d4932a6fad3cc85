reste = {}
prio = {}
der = {}
graine = 9
rotation = 0
bascules = 0
sauts = 0
longs = 0
for _ = 1, 150 do
  for k = 0, 39 do
    graine = ((graine * 1103) + 12345) % 32768
    reste[k] = 1 + graine % 30
    prio[k] = (graine // 64) % 3
    der[k] = 0
  end
  t = 0
  actifs = 40
  c = 0
  repeat
    if reste[c] > 0 then
      attente = t - der[c]
      if prio[c] == 0 or attente > 200 then
        q = 8
        longs = longs + 1
      elseif prio[c] == 1 or reste[c] <= 3 then
        q = 4
      else
        q = 2
      end
      pas = math.min(q, reste[c])
      t = t + pas + 1
      reste[c] = reste[c] - pas
      der[c] = t
      bascules = bascules + 1
      if reste[c] == 0 then
        rotation = rotation + t
        actifs = actifs - 1
      end
    elseif c == 0 or c == 20 then
      sauts = sauts + 1
    end
    c = (c + 1) % 40
  until actifs == 0
end
s = rotation + (bascules * 10) + (sauts * 100) + (longs * 1000)
print(s)
