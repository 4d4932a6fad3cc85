a = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"
p = "portez ce vieux whisky au juge blond qui fume"
l = #p
for it = 1, 5000 do
  r = ""
  for k = 1, l do
    c = string.sub(p, k, k)
    q = string.find(a, c, 1, true) or 0
    if q > 0 then r = r .. string.sub(a, q + 3, q + 3) else r = r .. c end
  end
  p = r
end
print(p)
