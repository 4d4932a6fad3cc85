s = 0 q = 7
tx = {}
for r = 1, 3000 do
  st = {}
  for k = 1, 100 do q = (q * 1103 + 12345) % 32768 st[#st + 1] = q end
  for k = 1, 50 do st[k] = st[k] + 5 end
  for k = 51, 100 do st[k] = st[k] / 2 end
  for k = 51, 100 do st[k] = math.floor(st[k]) end
  p = 0
  for k = 1, #st do if st[k] < 3000 then p = k break end end
  c = #st
  a = st[#st] st[#st] = nil
  b = st[1] table.remove(st, 1)
  table.insert(tx, 1, tostring(q))
  w = tx[#tx] tx[#tx] = nil
  m = #tx
  x = tonumber(w)
  s = s + p + c + a + b + m + x
end
print(s)
