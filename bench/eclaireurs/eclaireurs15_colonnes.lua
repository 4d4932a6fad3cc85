noms = {[0] = "Dupont", "Li", "Martin", "Okonkwo", "Roux", "Fabre", "Ng", "Bernardin", "Petit"}
s = 0 q = 19
for r = 1, 6000 do
  l = ""
  for z = 1, 20 do
    q = (q * 1103 + 12345) % 32768
    n = noms[(q // 16) % 9]
    if #n < 12 then n = n .. string.rep(" ", 12 - #n) end
    m = tostring(q % 9973)
    if #m < 6 then m = string.rep(" ", 6 - #m) .. m end
    l = l .. n .. "|" .. m .. "/"
  end
  k = #l
  p = string.find(l, "Ng", 1, true) or 0
  s = s + k + p
end
print(s)
