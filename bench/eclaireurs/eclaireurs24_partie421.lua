local function cmp(a, b) return (a == b) and 1 or 0 end
graine = 61
jetons = 0
lancers = 0
distribues = 0
tours = 0
for _ = 1, 9000 do
  essais = 0
  repeat
    graine = (graine * 1103 + 12345) % 32768
    d1 = 1 + (graine // 8) % 6
    d2 = 1 + (graine // 64) % 6
    d3 = 1 + (graine // 512) % 6
    essais = essais + 1
    bas = math.min(d1, d2, d3)
    haut = math.max(d1, d2, d3)
    milieu = d1 + d2 + d3 - bas - haut
    gagne = cmp(haut, 4) * cmp(milieu, 2) * cmp(bas, 1) + cmp(bas, haut)
  until not (gagne == 0 and essais < 3)
  if bas == haut then points = haut + 2 else points = 1 end
  if gagne * cmp(haut, 4) ~= 0 then points = 10 end
  if cmp(haut - bas, 2) * cmp(milieu - bas, 1) ~= 0 then points = 2 end
  jetons = jetons + points
  lancers = lancers + essais
  tours = tours + 1
  if tours % 50 == 0 then
    pot = jetons - distribues
    repeat
      part = math.min(pot, 7)
      distribues = distribues + part
      pot = pot - part
    until pot == 0
  end
end
s = jetons * 10000 + lancers + distribues
print(s)
