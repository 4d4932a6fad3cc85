subj = {[0]="maths", "francais", "Histoire", "MATHS", "anglais", "dessin", "musique"}
cpt = {}
for k = 0, 20 do cpt[k] = 0 end
s = 0 i = 0
for r = 1, 180000 do
  i = i + 1
  m = subj[(i * 3) % 7]
  g = (i * 13) % 21
  lm = string.lower(m)
  if lm == "maths" then a = 1 else a = 0 end
  if lm == "francais" then b = 1 else b = 0 end
  if lm == "histoire" then h = 1 else h = 0 end
  if a ~= 0 then k = 0
  elseif b ~= 0 then k = 5
  elseif h ~= 0 then k = 10
  else k = 15 end
  if g >= 16 then k = k + 4
  elseif g >= 12 then k = k + 3
  elseif g >= 10 then k = k + 2
  elseif g >= 5 then k = k + 1 end
  cpt[k] = cpt[k] + 1
  s = s + k
end
k = 0
for p = 1, 20 do
  s = s + cpt[k] * (k + 1)
  k = k + 1
end
print(s)
