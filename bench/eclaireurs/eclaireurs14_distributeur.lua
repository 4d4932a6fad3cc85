ordres = {[0] = "Piece1", "piece2", "PIECE1", "Piece2", "annule"}
evs = {[0] = "piece1", "piece2", "annule"}
suivant = {[0] = 1, 2, 0, 2, 3, 0, 3, 0, 0, 0, 1, 0}
rendu = {[0] = 0, 0, 0, 0, 0, 1, 0, 10, 2, 10, 10, 3}
st = 0 ven = 0 ren = 0 s = 0 q = 12
for z = 1, 60000 do
  q = (q * 1103 + 12345) % 32768
  o = ordres[(q // 16) % 5]
  lo = string.lower(o)
  ev = -1
  for k = 0, 2 do if evs[k] == lo then ev = k break end end
  x = st * 3 + ev
  ns = suivant[x]
  out = rendu[x]
  ven = ven + out // 10
  ren = ren + out % 10
  st = ns
  s = s + st
end
s = s + ven * 7 + ren * 3
print(s)
