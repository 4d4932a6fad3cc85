anneau = {}
for i = 0, 31 do anneau[i] = 0 end
s = 0 sm = 0 mx = 0 q = 1 pos = 0
for z = 1, 150000 do
  q = (q * 1103 + 12345) % 32768
  x = q % 1000
  old = anneau[pos]
  sm = sm - old + x
  anneau[pos] = x
  pos = (pos + 1) % 32
  m = sm // 32
  if m > mx then mx = m end
  s = s + m
end
s = s * 1000 + mx
print(s)
