words = {[0]="Rouge", "vert", "BLEU", "jaune", "vert clair", "rouge sombre", "noir"}
s = 0 i = 0
for r = 1, 450000 do
  i = i + 1
  w = words[i % 7]
  lw = string.lower(w)
  a = lw == "rouge"
  b = lw == "vert"
  p = string.find(lw, "rouge", 1, true)
  if a then
    s = s + 1
  elseif b then
    s = s + 2
  elseif p then
    l = #w
    if l > 10 then s = s + l else s = s + 3 end
  else
    q = string.find(string.lower(w), "vert", 1, true)
    if q then
      s = s + 10
    elseif i % 2 ~= 0 then
      s = s + 5
    else
      s = s - 1
    end
  end
end
print(s)
