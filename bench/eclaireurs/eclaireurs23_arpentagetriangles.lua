graine = 53
ecartes = 0
aires = 0
angles = 0
hauteurs = 0
pentes = 0
caps = 0
for _ = 1, 20000 do
  graine = ((graine * 1103) + 12345) % 32768
  x1 = graine % 100
  y1 = (graine // 128) % 100
  graine = ((graine * 1103) + 12345) % 32768
  x2 = graine % 100
  y2 = (graine // 128) % 100
  graine = ((graine * 1103) + 12345) % 32768
  x3 = graine % 100
  y3 = (graine // 128) % 100
  cr = ((x2 - x1) * (y3 - y1)) - ((y2 - y1) * (x3 - x1))
  if cr == 0 then
    ecartes = ecartes + 1
  else
    a = math.sqrt(((x3 - x2) * (x3 - x2)) + ((y3 - y2) * (y3 - y2)))
    b = math.sqrt(((x3 - x1) * (x3 - x1)) + ((y3 - y1) * (y3 - y1)))
    c = math.sqrt(((x2 - x1) * (x2 - x1)) + ((y2 - y1) * (y2 - y1)))
    aa = math.deg(math.acos(((b * b) + (c * c) - (a * a)) / (2 * b * c)))
    ab = math.deg(math.acos(((a * a) + (c * c) - (b * b)) / (2 * a * c)))
    ac = 180 - aa - ab
    aire = 0.5 * b * c * math.sin(math.rad(aa))
    aires = aires + aire
    angles = angles + math.max(aa, math.max(ab, ac))
    h = 2 * aire / a
    ang = math.asin(math.min(h / b, 1))
    hauteurs = hauteurs + h + (ang * 180 / math.pi)
    pentes = pentes + math.tan(math.rad(aa) / 2)
    if x2 == x1 then
      caps = caps + 90
    else
      caps = caps + math.deg(math.atan((y2 - y1) / (x2 - x1)))
    end
  end
end
s = aires + angles + hauteurs + pentes + caps + (ecartes * 1000000)
print(string.format("%.17g", s))
