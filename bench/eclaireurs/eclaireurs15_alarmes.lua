s = 0 e = 0 q = 31 t = 500
function alarme(b, v)
  if b == 1 then
    e = e + 1
    if v < 950 then return end
    s = s + (v - 950)
  elseif b == 2 then
    e = e + 2
    if v == 0 then return end
    s = s + 1000 // v
  else
    s = s + 3
  end
end
for z = 1, 300000 do
  q = (q * 1103 + 12345) % 32768
  v = (q // 8) % 1000
  if v > 900 then alarme(1, v) end
  if v < 50 then alarme(2, v) end
  if v == t or v % 97 == 0 then alarme(3, v) end
  t = v
end
s = s + e * 7
print(s)
