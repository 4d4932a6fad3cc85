p = {} w = {}
s = 0 q = 3 r0 = 0
for z = 1, 16 do
  r0 = r0 + 1
  for i = 0, 2999 do p[i] = i w[i] = 1 end
  nc = 3000
  for e = 1, 2400 do
    q = (q * 1103 + 12345) % 32768
    a = q % 3000
    q = (q * 1103 + 12345) % 32768
    b = (q + r0) % 3000
    while p[a] ~= a do p[a] = p[p[a]] a = p[a] end
    while p[b] ~= b do p[b] = p[p[b]] b = p[b] end
    if a ~= b then
      nc = nc - 1
      if w[a] < w[b] then p[a] = b w[b] = w[b] + w[a]
      else p[b] = a w[a] = w[a] + w[b] end
    end
  end
  s = s + nc
end
print(s)
