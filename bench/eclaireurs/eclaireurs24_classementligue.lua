pts = {}
for i = 1, 40 do pts[i] = 0 end
graine = 7
podium = 0
lanterne = 0
n = 40
gains_a = {3, 1, 0}
gains_b = {0, 1, 3}
for jour = 0, 899 do
  for _ = 1, n // 2 do
    graine = (graine * 1103 + 12345) % 32768
    a = 1 + graine % n
    b = 1 + (graine // 64) % n
    r = (graine // 8) % 3
    pa = pts[a]
    pb = pts[b]
    pts[a] = pa + gains_a[r + 1]
    pts[b] = pb + gains_b[r + 1]
  end
  copie = {}
  for i = 1, n do copie[i] = pts[i] end
  table.sort(copie, function(x, y) return x > y end)
  podium = podium + copie[1] * 4 + copie[2] * 2 + copie[3]
  lanterne = lanterne + copie[n]
  if jour == 449 then
    for i = n + 1, n + 4 do pts[i] = 0 end
    n = n + 4
  end
end
s = 0
for i = 1, n do s = s + pts[i] * i end
s = s + podium * 7 + lanterne
print(s)
