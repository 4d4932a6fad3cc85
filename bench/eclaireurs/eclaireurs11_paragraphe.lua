q = "le petit chat gris dort sur le mur pendant que la pluie tombe doucement sur les toits de la ville endormie et que le vent souffle sans fin"
words = {}
nw = 0
for w in string.gmatch(q, "[^ ]+") do words[nw] = w nw = nw + 1 end
lines = {}
s = 0 r = 0
for p = 1, 12000 do
  r = r + 1
  wd = 20 + r % 21
  l = ""
  nl = 0 tot = 0
  for k = 0, nw - 1 do
    w = words[k]
    lw = #w
    ll = #l
    if ll == 0 then l = w
    elseif ll + 1 + lw <= wd then l = l .. " " .. w
    else lines[nl] = l nl = nl + 1 tot = tot + ll l = w end
  end
  ll = #l
  lines[nl] = l
  nl = nl + 1
  tot = tot + ll
  s = s + nl * 1000 + tot
end
print(s)
