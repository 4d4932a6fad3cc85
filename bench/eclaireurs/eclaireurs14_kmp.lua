ab = "abc"
tx = {} pt = {} f = {}
t = "" q = 21
for z = 1, 3000 do
  q = (q * 1103 + 12345) % 32768
  k = 1 + (q // 5) % 3
  t = t .. string.sub(ab, k, k)
end
for i = 0, 2999 do tx[i] = string.byte(t, i + 1) end
s = 0 r = 0
for z = 1, 40 do
  r = r + 1
  m = 6 + r % 7
  p0 = (r * 389) % 2900
  for k = 0, m - 1 do pt[k] = tx[p0 + k] end
  f[0] = 0
  k = 0
  for i = 1, m - 1 do
    while k > 0 and pt[i] ~= pt[k] do k = f[k - 1] end
    if pt[i] == pt[k] then k = k + 1 end
    f[i] = k
  end
  c = 0 k = 0
  for i = 0, 2999 do
    while k > 0 and tx[i] ~= pt[k] do k = f[k - 1] end
    if tx[i] == pt[k] then k = k + 1 end
    if k == m then c = c + 1 k = f[k - 1] end
  end
  s = s + c * r
end
print(s)
