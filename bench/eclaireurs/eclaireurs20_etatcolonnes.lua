function ecrire(x)
  if x == math.floor(x) and math.abs(x) < 1e15 then return string.format("%d", x) end
  local t = string.format("%.9f", x)
  t = string.gsub(t, "0+$", "")
  t = string.gsub(t, "%.$", "")
  return t
end
function cadrer(t)
  if #t < 9 then t = string.rep(" ", 9 - #t) .. t end
  return t
end
s = 0
i = 0
total = 0
for it = 1, 5000 do
  ref = 1000 + (i * 37) % 9000
  qte = 1 + (i * 7) % 60
  pu = 150 + (i * 53) % 4850
  remise = (i % 4) * 5
  ht = math.floor((qte * pu * (100 - remise) / 100) + 0.5)
  tva = math.floor((ht * 20 / 100) + 0.5)
  ttc = ht + tva
  l = "|"
  l = l .. cadrer(ecrire(ref)) .. "|"
  l = l .. cadrer(ecrire(qte)) .. "|"
  l = l .. cadrer(ecrire(pu / 100)) .. "|"
  l = l .. cadrer(ecrire(remise) .. "%") .. "|"
  l = l .. cadrer(ecrire(ht / 100)) .. "|"
  l = l .. cadrer(ecrire(tva / 100)) .. "|"
  l = l .. cadrer(ecrire(ttc / 100)) .. "|"
  total = total + ttc
  l = l .. cadrer(ecrire(total / 100)) .. "|"
  ll = #l
  p = 2
  col = 0
  somme = 0
  repeat
    f = string.find(l, "|", p, true)
    c = string.sub(l, p, f - 1)
    c = string.gsub(c, "^%s+", "")
    x = tonumber(string.match(c, "^[-+]?%d+%.?%d*"))
    col = col + 1
    if col ~= 4 then somme = somme + x end
    p = f + 1
  until not (p < ll)
  s = s + somme + ll + col
  i = i + 1
end
s = math.floor((s * 100) + 0.5)
print(string.format("%d", s))
