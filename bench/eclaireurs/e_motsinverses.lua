p = "le petit chat gris dort sur le mur blanc" .. " "
l = #p
s = 0
for k = 1, 60000 do
  r = ""
  q = 0
  pp = 1
  repeat
    q = string.find(p, " ", pp, true)
    w = string.sub(p, pp, q - 1)
    r = w .. ";" .. r
    pp = q + 1
  until not (pp <= l)
  m = #r
  s = s + m
end
print(s)
