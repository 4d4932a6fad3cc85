pn = {} d = 0 s = 0
function F(n)
  if n == 0 then r = 1 return end
  d = d + 1
  pn[d] = n
  F(n - 1)
  M(r)
  r = pn[d] - r
  d = d - 1
end
function M(n)
  if n == 0 then r = 0 return end
  d = d + 1
  pn[d] = n
  M(n - 1)
  F(r)
  r = pn[d] - r
  d = d - 1
end
for t = 1, 45 do
  k = 0
  for e = 1, 21 do
    F(k)
    s = s + (r * (k + 1))
    M(k)
    s = s + r
    k = k + 1
  end
end
print(s)
