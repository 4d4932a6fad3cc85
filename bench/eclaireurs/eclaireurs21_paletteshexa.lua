s = 0
claires = 0
rp, gp, bp = 0, 0, 0
i = 0
for _ = 1, 8000 do
  r = (i * 37) % 256
  g = (i * 91) % 256
  b = (i * 53) % 256
  c = "#"
  for _, v in ipairs({r, g, b}) do
    h = string.format("%X", v)
    if v < 16 then c = c .. "0" end
    c = c .. h
  end
  r2 = tonumber(string.sub(c, 2, 3), 16)
  g2 = tonumber(string.sub(c, 4, 5), 16)
  b2 = tonumber(string.sub(c, 6, 7), 16)
  rm = (r2 + rp) // 2
  gm = (g2 + gp) // 2
  bm = (b2 + bp) // 2
  lum = (0.299 * rm) + (0.587 * gm) + (0.114 * bm)
  if lum > 150 then claires = claires + 1 end
  e = string.format("%X", math.min(255, rm + 40))
  le = #e
  code = string.byte(c, 1) * 256 + string.byte(c, 2)
  rp, gp, bp = r2, g2, b2
  s = s + rm + gm + bm + lum + le + code
  i = i + 1
end
s = s + (claires * 1000)
print(string.format("%.6f", s))
