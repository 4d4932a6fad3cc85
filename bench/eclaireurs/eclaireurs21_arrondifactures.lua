function arrondi2(x)
  local y = x * 100
  local r = math.floor(y + 0.5)
  if r - y == 0.5 and r % 2 == 1 then r = r - 1 end
  return r / 100
end
function texte(v)
  local t = string.format("%.2f", v)
  t = string.gsub(t, "0+$", "")
  t = string.gsub(t, "%.$", "")
  return t
end
s = 0
total = 0
i = 0
for _ = 1, 12000 do
  q = 1 + (i * 7) % 12
  pu = ((i * 37) % 6400) / 64
  brut = q * pu
  remise = brut * 0.125
  if q < 6 then remise = 0 end
  net = arrondi2(brut - remise)
  taxe = arrondi2(net * 0.25)
  total = total + net + taxe
  if net >= 500 then g = "gros" else g = "petit" end
  if q > 9 or taxe < 100 then u = "lot" else u = "unite" end
  l = texte(net) .. ";" .. texte(taxe) .. ";" .. g .. ";" .. u
  s = s + #l
  i = i + 1
end
total = arrondi2(total)
s = s + total
print(string.format("%.6f", s))
