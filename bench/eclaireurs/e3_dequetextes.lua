words = {[0] = "rouge", "vert", "bleu", "jaune", "noir", "blanc", "gris", "rose", "brun"}
s = 0
for it = 1, 14000 do
  dq = {} lo = 1 hi = 0
  k = 0
  for e = 1, 9 do
    m = words[k]
    l = #m
    if (l + k) % 2 == 0 then hi = hi + 1 dq[hi] = m
    else lo = lo - 1 dq[lo] = m end
    k = k + 1
  end
  c = hi - lo + 1
  r = ""
  repeat
    a = dq[hi] hi = hi - 1
    r = r .. a
    c = hi - lo + 1
    if c > 0 then
      b = dq[lo] lo = lo + 1
      r = r .. "-" .. b .. "/"
    end
    c = hi - lo + 1
  until not (c > 0)
  lr = #r
  q = string.find(r, "noir", 1, true) or 0
  s = s + lr + q
end
print(s)
