function sind(a) return math.sin(math.rad(a)) end
function cosd(a) return math.cos(math.rad(a)) end
s = 0
i = 0
for _ = 1, 20000 do
  la1 = 40 + (i * 7) % 20
  lo1 = -10 + (i * 13) % 40
  la2 = 35 + (i * 11) % 25
  lo2 = -5 + (i * 17) % 45
  dl = lo2 - lo1
  c = sind(la1) * sind(la2) + cosd(la1) * cosd(la2) * cosd(dl)
  c = math.min(1, math.max(-1, c))
  d = math.deg(math.acos(c)) * 60
  y = sind(dl) * cosd(la2)
  x = cosd(la1) * sind(la2) - sind(la1) * cosd(la2) * cosd(dl)
  if math.abs(x) < 0.000001 then
    cap = 0
    if y > 0 then cap = 90 elseif y < 0 then cap = -90 end
  else
    cap = math.deg(math.atan(y / x))
    if x < 0 then cap = cap + 180 end
  end
  if cap < 0 then cap = cap + 360 end
  pente = math.tan(math.rad(i % 80))
  h = math.deg(math.asin(sind(la2) * 0.5))
  r = math.rad(d) + math.deg(0.01 * (i % 50))
  s = s + d + cap + pente + h + r
  i = i + 1
end
print(string.format("%.10f", s))
