d = {[0] = "le","chat","mur","blanc","dort","sur","gris","maison"}
p = "le petit chat gris dort sur le mur blanc de la vieille maison" .. " "
l = #p s = 0
for it = 1, 15000 do
  pp = 1
  repeat
    q = string.find(p, " ", pp, true)
    w = string.sub(p, pp, q - 1)
    k = -1
    for j = 0, 7 do if d[j] == w then k = j break end end
    s = s + k + 1
    pp = q + 1
  until not (pp <= l)
end
print(s)
