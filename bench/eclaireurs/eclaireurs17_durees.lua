fact = {P = 0, T = 0, D = 86400, H = 3600, M = 60, S = 1}
s = 0
q = 157
for i = 1, 15000 do
  q = (q * 1103 + 12345) % 32768
  j = q % 4
  h = (q // 4) % 24
  q = (q * 1103 + 12345) % 32768
  m = q % 60
  sec = (q // 60) % 60
  d = "P"
  if j > 0 then d = d .. j .. "D" end
  d = d .. "T"
  if h > 0 then d = d .. h .. "H" end
  if m > 0 then d = d .. ("0" .. m):sub(-2) .. "M" end
  d = d .. sec .. "S"
  n = #d
  tot = 0
  v = 0
  for p = 1, n do
    c = d:sub(p, p)
    k = c:byte()
    if k >= 48 and k <= 57 then
      v = v * 10 + k - 48
    else
      tot = tot + v * fact[c]
      v = 0
    end
  end
  s = s + tot + n
end
print(s)
