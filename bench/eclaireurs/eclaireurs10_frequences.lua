keys = {} counts = {}
for q = 0, 15 do keys[q] = "" counts[q] = "" end
words = {[0]="le", "Chat", "la", "souris", "LE", "chat", "mange", "la", "Souris", "grise", "le"}
nk = 0 i = 0
for r = 1, 160000 do
  i = i + 1
  w = words[(i * 7) % 11]
  lw = string.lower(w)
  k = -1
  for q = 0, 15 do
    if string.lower(keys[q]) == lw then k = q break end
  end
  if k < 0 then
    keys[nk] = w
    counts[nk] = tostring(1)
    nk = nk + 1
  else
    c = tonumber(counts[k])
    counts[k] = tostring(c + 1)
  end
end
s = 0
for k = 0, nk - 1 do
  c = tonumber(counts[k])
  s = s + (c * (k + 1))
end
print(s)
