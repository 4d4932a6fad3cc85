rec = {[0] = "pommes;12;0.5", "poires;7;0.75", "cerises;250;0.02", "melons;3;2.5", "noix;40;0.125", "figues;9;1.5"}
function fmt(v)
  local x = string.format("%.9f", v)
  x = string.gsub(x, "0+$", "")
  x = string.gsub(x, "%.$", "")
  return x
end
s = 0
for it = 1, 4000 do
  tot = 0
  r = ""
  k = 0
  for e = 1, 6 do
    l = rec[k]
    p1 = string.find(l, ";", 1, true)
    p2 = string.find(l, ";", p1 + 1, true)
    ll = #l
    n = string.sub(l, 1, p1 - 1)
    qte = tonumber(string.sub(l, p1 + 1, p2 - 1))
    prix = tonumber(string.sub(l, p2 + 1, ll))
    tot = tot + (qte * prix)
    n = string.upper(string.sub(n, 1, 3))
    r = r .. n
    r = r .. fmt(qte * prix) .. ";"
    k = k + 1
  end
  lr = #r
  s = s + tot + lr
end
print(s)
