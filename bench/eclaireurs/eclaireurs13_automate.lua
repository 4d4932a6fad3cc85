tr = {}
q = 0
for z = 1, 7 do
  tr[q] = {}
  tr[q][0] = (q * 2) % 7
  tr[q][1] = (q * 2 + 1) % 7
  q = q + 1
end
s = 0 n0 = 0
for z = 1, 18000 do
  n0 = n0 + 1
  n = n0 + 100000
  b = ""
  repeat
    if n % 2 == 1 then b = "1" .. b else b = "0" .. b end
    n = n // 2
  until not (n > 0)
  l = #b
  st = 0
  for p = 1, l do
    c = string.sub(b, p, p)
    k = string.byte(c, 1)
    st = tr[st][k - 48]
  end
  if st == 0 then s = s + n0 end
  s = s + st
end
print(s)
