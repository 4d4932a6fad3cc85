t = {}
function trier(lo, hi)
  if lo >= hi then return end
  local pivot = t[hi]
  local i = lo - 1
  for j = lo, hi - 1 do
    if t[j] < pivot then
      i = i + 1
      t[i], t[j] = t[j], t[i]
    end
  end
  i = i + 1
  t[i], t[hi] = t[hi], t[i]
  if lo < i - 1 then trier(lo, i - 1) end
  if i + 1 < hi then trier(i + 1, hi) end
end
function chercher(lo, hi)
  if lo > hi then return end
  local m = (lo + hi) // 2
  trouve = m
  if t[m] == cle then return end
  trouve = -1
  if t[m] < cle then lo = m + 1 else hi = m - 1 end
  chercher(lo, hi)
end
s = 0
graine = 13
trouves = 0
places = 0
for _ = 1, 300 do
  for i = 0, 63 do
    graine = ((graine * 1103) + 12345) % 32768
    t[i] = graine % 1000
  end
  trier(0, 63)
  for i = 0, 63 do
    s = s + (t[i] * (i + 1)) % 9973
  end
  for _ = 1, 20 do
    graine = ((graine * 1103) + 12345) % 32768
    cle = graine % 1000
    trouve = -1
    if cle ~= 0 then chercher(0, 63) end
    if trouve >= 0 then
      places = places + trouve
      trouves = trouves + 1
    end
  end
end
s = s + (trouves * 100000) + places
print(s)
