function cosd(a) return math.cos(math.rad(a)) end
function sind(a) return math.sin(math.rad(a)) end
s = 0
for k = 0, 14999 do
  n = 3 + k % 17
  r = 1 + (k % 7) / 2
  t = (k * 13) % 360
  a = 0
  p = 0
  px = r * cosd(t)
  py = r * sind(t)
  for j = 1, n do
    u = t + 360 * j / n
    x = r * cosd(u)
    y = r * sind(u)
    a = a + (px * y - x * py)
    dx = x - px
    dy = y - py
    p = p + math.sqrt(dx * dx + dy * dy)
    px = x
    py = y
  end
  h = math.deg(math.atan((sind(t + 360 / n) - sind(t)) / (cosd(t + 360 / n) - cosd(t) + 0.000001)))
  s = s + a / 2 + p + h / 100
end
print(string.format("%.10f", s))
