mots = {[0] = "BonJour", "MONDE", "le", "Chat", "gris", "DORT", "sur", "Un"}
s = 0
q = 7
for i = 1, 18000 do
  l = ""
  for j = 1, 5 do
    q = (q * 1103 + 12345) % 32768
    w = mots[q % 8]
    l = l .. string.rep(" ", (q // 8) % 3 + 1) .. w
  end
  l = l .. string.rep(" ", q % 4 + 1)
  l = l:gsub("^ +", ""):gsub(" +$", "")
  l = l:lower()
  while l:find("  ", 1, true) do
    l = l:gsub("  ", " ")
  end
  l = l:sub(1, 1):upper() .. l:sub(2)
  s = s + #l + l:byte(1)
end
print(s)
