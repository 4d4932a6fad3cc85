U = {[0] = "N", "S", "E", "O"}
s = 0
bonnes = 0
q = 14
for it = 1, 8000 do
  q = (q * 1103 + 12345) % 32768
  f = "T" .. "/" .. tostring(q % 40 - 10) .. "/" .. tostring((q // 40) % 100) .. "/" .. U[q % 4]
  x = 0
  for k = 1, #f do x = x ~ string.byte(f, k) end
  h = string.format("%X", x)
  if #h < 2 then h = "0" .. h end
  f = f .. "*" .. h
  if q % 9 == 0 then f = string.gsub(f, "/", "-") end
  p = 0
  for k = #f, 1, -1 do if string.sub(f, k, k) == "*" then p = k break end end
  d = string.sub(f, 1, p - 1)
  attendu = tonumber(string.sub(f, p + 1, p + 2), 16)
  y = 0
  for k = 1, #d do y = y ~ string.byte(d, k) end
  if y == attendu then bonnes = bonnes + 1 s = s + y else s = s + 1000 end
end
s = s * 10000 + bonnes
print(s)
