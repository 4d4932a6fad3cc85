t = "Portez ce vieux whisky au juge blond qui fume sur son ile interieure!!!!"
lt = #t
a = 1 b = 0
for r = 1, 10000 do
  p = 1
  repeat
    w = string.sub(t, p, p + 3)
    c1, c2, c3, c4 = string.byte(w, 1, 4)
    v = ((c1 * 256 + c2) * 256 + c3) * 256 + c4
    a = (a + v) % 65521
    b = (b + a) % 65521
    p = p + 4
  until not (p <= lt)
end
s = b * 65536 + a
print(s)
