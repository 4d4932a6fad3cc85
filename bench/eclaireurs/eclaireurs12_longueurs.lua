q = "le vieux phare veille sur la baie tandis que les bateaux rentrent au port avant la nuit et que les mouettes crient au dessus des vagues grises"
words = {}
nw = 0
for w in string.gmatch(q, "[^ ]+") do words[nw] = w nw = nw + 1 end
h = {}
s = 0 r = 0
for z = 1, 12000 do
  r = r + 1
  for e = 0, 11 do h[e] = 0 end
  k = r % 7
  for y = 1, nw - 7 do
    w = words[k]
    l = #w
    c = h[l]
    h[l] = c + 1
    k = k + 1
  end
  mx = h[0]
  for e = 1, 11 do if h[e] > mx then mx = h[e] end end
  pos = -1
  for e = 0, 11 do if h[e] == mx then pos = e break end end
  c2 = h[2]
  s = s + mx * 100 + pos + c2
end
print(s)
