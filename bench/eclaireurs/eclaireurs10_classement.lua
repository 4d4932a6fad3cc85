names = {[0]="Lucie", "marc", "Anne", "paul", "Zoe", "bruno", "Eva", "jean", "Ines"}
s = 0 i = 0
for r = 1, 20000 do
  i = i + 1
  rec = {}
  for k = 0, 7 do rec[k + 1] = names[(i + (k * 5)) % 9] end
  table.sort(rec, function(x, y) return string.lower(x) < string.lower(y) end)
  a = rec[1]
  z = rec[8]
  la = #a
  c = string.byte(z, 1)
  p = -1
  for k = 1, 8 do if rec[k] == "paul" then p = k - 1 break end end
  s = s + la + c + p
end
print(s)
