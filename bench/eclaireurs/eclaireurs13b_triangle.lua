s = 0
base = "........................................"
for z = 1, 4500 do
  tr = "" st = ""
  for k = 39, 0, -1 do
    st = st .. "*"
    l = string.sub(base, 1, k)
    l = l .. st .. "|"
    tr = tr .. l
  end
  n = #tr
  p = string.find(tr, ".*", 1, true) or 0
  s = s + n + p
end
print(s)
