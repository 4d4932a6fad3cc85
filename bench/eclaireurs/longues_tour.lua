px = {[0] = 1, 18, 10, 4}
py = {[0] = 1, 3, 17, 12}
pv = {[0] = 50, 20, 20, 20}
q = 7
s = 0
coups = 0
for r = 1, 150000 do
  q = (q * 75 + 74) % 65537
  d = q % 4
  hx = px[0]
  hy = py[0]
  if d == 0 then
    hx = hx + 1
  else
    if d == 1 then hy = hy + 1 end
    if d == 2 then hx = hx - 1 end
    if d == 3 then hy = hy - 1 end
  end
  if hx < 0 then hx = 19 end
  if hx > 19 then hx = 0 end
  if hy < 0 then hy = 19 end
  if hy > 19 then hy = 0 end
  px[0] = hx
  py[0] = hy
  k = 1 + (q // 4) % 3
  mx = px[k]
  my = py[k]
  if mx < hx then mx = mx + 1 end
  if mx > hx then mx = mx - 1 end
  if my < hy then my = my + 1 end
  if my > hy then my = my - 1 end
  px[k] = mx
  py[k] = my
  dist = math.abs(mx - hx) + math.abs(my - hy)
  if dist <= 1 then
    pv[0] = pv[0] - 3
    pv[k] = pv[k] - 5
    coups = coups + 1
  end
  if pv[k] <= 0 then
    pv[k] = 20
    px[k] = q % 20
    py[k] = (q // 20) % 20
  end
  if pv[0] < 10 then pv[0] = pv[0] + 25 end
  s = s + dist + (hx * 20 + hy) % 7
end
s = s * 100 + coups % 100 + pv[0]
print(s)
