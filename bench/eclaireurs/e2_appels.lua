jours = {[0] = "lundi","mardi","mercredi","jeudi","vendredi","samedi","dimanche"}
function s30(a, b)
  r_ = jours[a]
  r_ = r_ .. "-" .. tostring(b)
  return r_
end
function s20(a, b, c)
  rt = s30(b, c)
  l = #rt
  return l + a - (b * c)
end
s = 0 i = 0
for it = 1, 200000 do
  i = i + 1
  r = s20(i, i % 7, i % 13)
  s = s + r
end
print(s)
