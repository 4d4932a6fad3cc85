h = {}
for q = 0, 160 do h[q] = 0 end
s = 0 r = 0
for z = 1, 30 do
  r = r + 1
  for y = 1583, 4582 do
    a = y % 19
    b = y // 100
    c = y % 100
    d = b // 4
    e = b % 4
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    hh = (19 * a + b - d - g + 15) % 30
    i = c // 4
    k = c % 4
    l = (32 + 2 * e + 2 * i - hh - k) % 7
    m = (a + 11 * hh + 22 * l) // 451
    mo = (hh + l - 7 * m + 114) // 31
    jo = (hh + l - 7 * m + 114) % 31 + 1
    q = mo * 31 + jo
    h[q] = h[q] + 1
    s = s + q * r
  end
end
for q = 0, 160 do s = s + h[q] * (q % 17) end
print(s)
