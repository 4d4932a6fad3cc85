function reste97(txt)
  local r = 0
  for k = 1, #txt do
    r = ((r * 10) + string.byte(txt, k) - 48) % 97
  end
  return r
end
function grouper(src, n)
  local res = ""
  local p = 1
  repeat
    if p > 1 then res = res .. " " end
    res = res .. string.sub(src, p, p + n - 1)
    p = p + n
  until not (p <= #src)
  return res
end
function composer(banque, compte)
  num = string.format("%d", banque) .. string.format("%d", compte)
  cle = 97 - reste97(num .. "00")
  local c = string.format("%d", cle)
  if cle < 10 then c = "0" .. c end
  rib = num .. c
  aff = grouper(rib, 4)
  return #aff + cle
end
s = 0
i = 0
bons = 0
for it = 1, 5000 do
  banque = 10000 + (i * 131) % 89999
  compte = 10000000000 + ((i * 7919) % 99991 * 1000) + i % 997
  s = s + composer(banque, compte)
  if reste97(rib) == 0 then bons = bons + 1 end
  res = string.gsub(aff, " ", "")
  pareil = (res == rib) and 1 or 0
  la = #aff
  s = s + (pareil * 10) + la + cle
  i = i + 1
end
s = s + (bons * 100000)
print(s)
