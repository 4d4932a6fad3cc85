p = "le PETIT chat GRIS dort SUR le mur BLANC de la vieille MAISON" .. " "
l = #p s = 0
for it = 1, 15000 do
  r = ""
  pp = 1
  repeat
    q = string.find(p, " ", pp, true)
    w = string.sub(p, pp, q - 1)
    w = string.lower(w)
    w = string.upper(string.sub(w, 1, 1)) .. string.sub(w, 2)
    r = r .. w
    pp = q + 1
  until not (pp <= l)
  e = (string.lower(r) == string.lower(p)) and 1 or 0
  s = s + #r + e
end
print(r .. "/" .. tostring(s))
