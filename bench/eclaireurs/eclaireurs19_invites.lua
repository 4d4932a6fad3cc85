NOMS = {[0] = "Martin", "bernard", "Durand", "petit", "Robert", "Richard", "moreau", "Simon", "Laurent", "michel", "Garcia", "David"}
function avant(a, b) return string.lower(a) < string.lower(b) end
function place(t, nom)
  for k = 1, #t do if string.lower(t[k]) == nom then return k - 1 end end
  return -1
end
s = 0
q = 6
for it = 1, 6000 do
  t = {}
  for k = 1, 8 do
    q = (q * 1103 + 12345) % 32768
    t[#t + 1] = NOMS[(q // 8) % 12]
  end
  table.sort(t, avant)
  k = 2
  while k <= #t do
    if string.lower(t[k]) == string.lower(t[k - 1]) then table.remove(t, k) else k = k + 1 end
  end
  r = table.concat(t, "|")
  s = s + #r + #t * 100 + place(t, "martin") * 7 + place(t, "simon")
end
print(s)
