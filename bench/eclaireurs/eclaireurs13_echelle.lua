mots = {[0] = "rouge", "vert", "bleu", "jaune", "noir", "blanc", "gris", "rose", "brun"}
s = 0 i = 0
for z = 1, 300000 do
  i = i + 1
  k = (i * 7) % 9
  m = mots[k]
  e1 = m == "rouge"
  e2 = m == "vert"
  e3 = string.upper(m) == "BLEU"
  e4 = m == "jaune"
  e5 = m == "noir"
  if e1 then s = s + 1
  elseif e2 then s = s + 2
  elseif e3 then s = s + 3
  elseif e4 then s = s + 4
  elseif e5 then s = s + 5
  else
    l = #m
    s = s + l * 10
  end
end
print(s)
