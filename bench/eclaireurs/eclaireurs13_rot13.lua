t = "Le vif Renard brun saute par-dessus le Chien paresseux; 42 fois!"
a = "nopqrstuvwxyzabcdefghijklm"
g = "NOPQRSTUVWXYZABCDEFGHIJKLM"
l = #t
for z = 1, 6001 do
  r = ""
  for p = 1, l do
    c = string.sub(t, p, p)
    k = string.byte(c, 1)
    if k >= 97 and k <= 122 then
      r = r .. string.sub(a, k - 96, k - 96)
    elseif k >= 65 and k <= 90 then
      r = r .. string.sub(g, k - 64, k - 64)
    else
      r = r .. c
    end
  end
  t = r
end
print(t)
