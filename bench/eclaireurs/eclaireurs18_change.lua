codes = {[0] = "USD", "GBP", "CHF", "JPY", "CAD", "SEK", "NOK", "DKK"}
taux = {USD = 1.0842, GBP = 0.8571, CHF = 0.9423, JPY = 161.37, CAD = 1.4712, SEK = 11.284, NOK = 11.596, DKK = 7.4603}
cumul = {}
for k = 0, 7 do cumul[codes[k]] = 0 end
q = 17 lt = 0
for it = 1, 20000 do
  q = (q * 1103 + 12345) % 32768
  code = codes[(q // 64) % 8]
  q = (q * 1103 + 12345) % 32768
  mt = 10 + q % 5000 + ((q // 8) % 100) / 100
  tx = taux[code]
  if mt < 100 then com = 3
  elseif mt < 1000 then com = mt * 0.025
  elseif mt < 3000 then com = mt * 0.018
  else com = math.min(mt * 0.012, 45) end
  net = math.floor((mt - com) * tx * 100 + 0.5) / 100
  cumul[code] = cumul[code] + net
  cts = math.floor(net * 100 + 0.5)
  e = cts // 100
  c = cts - e * 100
  r = ""
  repeat
    g = e % 1000
    e = e // 1000
    if e > 0 then gs = string.format("%03d", g) else gs = tostring(g) end
    if r ~= "" then r = gs .. "'" .. r else r = gs end
  until e == 0
  t = code .. ":" .. r .. "." .. string.format("%02d", c)
  lt = lt + #t
end
s = lt
for k = 0, 7 do s = s + cumul[codes[k]] * (k + 1) end
print(s)
