n = 6
p = {} jj = {}
k = 0 s = 0 dr = 0
function permute()
  if k == n then
    fx = 0 w = 0
    for i = 0, n - 1 do
      if p[i] == i then fx = fx + 1 end
      w = w * 7 + p[i]
    end
    if fx == 0 then dr = dr + 1 end
    s = (s + w) % 999983
    return
  end
  jj[k] = k
  for z = 1, n - k do
    j = jj[k]
    t = p[k] p[k] = p[j] p[j] = t
    k = k + 1
    permute()
    k = k - 1
    j = jj[k]
    t = p[k] p[k] = p[j] p[j] = t
    jj[k] = j + 1
  end
end
for z = 1, 36 do
  for i = 0, n - 1 do p[i] = i end
  permute()
end
s = dr * 1000000 + s
print(s)
