mots = {[0] = "le", "chat", "dort", "sur", "un", "vieux", "fauteuil", "rouge", "pendant", "que", "la", "pluie", "tombe", "doucement", "dehors", "ce"}
t = "" q = 5 k = 0
for z = 1, 90 do
  q = (q * 1103 + 12345) % 32768
  w = mots[(q // 8) % 16]
  if k > 0 then t = t .. "|" end
  t = t .. w
  k = k + 1
end
tab = {}
n = 0
for m in string.gmatch(t, "[^|]+") do tab[n] = m n = n + 1 end
s = 0 r = 0
for z = 1, 30 do
  r = r + 1
  for larg = 18, 60 do
    lignes = 0 pad = 0 ll = 0 l = ""
    for k = 0, n - 1 do
      w = tab[k]
      lw = #w
      if ll == 0 then
        l = w ll = lw
      elseif ll + 1 + lw <= larg then
        l = l .. " " .. w
        ll = ll + 1 + lw
      else
        if larg > ll then l = string.rep(" ", larg - ll) .. l end
        x = #l
        s = s + x
        lignes = lignes + 1
        pad = pad + larg - ll
        l = w ll = lw
      end
    end
    lignes = lignes + 1
    s = s + ll + lignes * 100 + pad
  end
end
print(s)
