vu = {} fi = {}
s = 0 r = 0
for z = 1, 120 do
  r = r + 1
  lim = 3000 + (r % 40) * 20
  for i = 0, 4000 do vu[i] = 0 end
  fi[0] = 1 vu[1] = 1
  tete = 0 qu = 1
  while tete < qu do
    x = fi[tete]
    tete = tete + 1
    s = s + x % 97
    y = x * 2
    if y <= lim then
      if vu[y] == 0 then vu[y] = 1 fi[qu] = y qu = qu + 1 end
    end
    y = x * 3 + 1
    if y <= lim then
      if vu[y] == 0 then vu[y] = 1 fi[qu] = y qu = qu + 1 end
    end
  end
  s = s + qu * r
end
print(s)
