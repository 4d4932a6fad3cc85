function intersection(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2)
  local la = math.min(ax2, bx2) - math.max(ax1, bx1)
  local ha = math.min(ay2, by2) - math.max(ay1, by1)
  if la < 0 then la = 0 end
  if ha < 0 then ha = 0 end
  return la * ha, la, ha
end
function taux(a, w1, h1, w2, h2)
  local u = w1 * h1 + w2 * h2 - a
  return math.floor(a * 1000 / u)
end
function mesures(w1, h1, w2, h2)
  return (w1 + h1 + w2 + h2) * 2, math.max(w1 * h1, w2 * h2)
end
s = 0
nv = 0
q = 2
for it = 1, 30000 do
  q = (q * 1103 + 12345) % 32768
  x1 = q % 50 y1 = (q // 50) % 50
  q = (q * 1103 + 12345) % 32768
  w1 = 1 + q % 30 h1 = 1 + (q // 30) % 30
  q = (q * 1103 + 12345) % 32768
  x2 = q % 50 y2 = (q // 50) % 50
  q = (q * 1103 + 12345) % 32768
  w2 = 1 + q % 30 h2 = 1 + (q // 30) % 30
  a = intersection(x1, y1, x1 + w1, y1 + h1, x2, y2, x2 + w2, y2 + h2)
  if a > 0 then
    s = s + taux(a, w1, h1, w2, h2)
  else
    nv = nv + 1
    p, m = mesures(w1, h1, w2, h2)
    s = s + p + m
  end
end
s = s * 10 + nv
print(s)
