p = "le vif renard brun saute par-dessus le chien paresseux"
l = #p s = 0
for n = 1, 15000 do
  r = ""
  for k = l, 1, -1 do r = r .. string.sub(p, k, k) end
  e = (r == p) and 1 or 0
  s = s + e + 1
end
r = r .. "/" .. tostring(s)
print(r)
