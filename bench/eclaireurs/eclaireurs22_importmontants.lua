credits = 0
debits = 0
rejets = 0
milliers = 0
i = 0
for _ = 1, 6000 do
  a = (i * 7919) % 500000
  e = a // 100
  c = a % 100
  cs = string.format("%02d", c)
  if e >= 1000 then
    r = string.format("%d.%03d,%s", e // 1000, e % 1000, cs)
    milliers = milliers + 1
  else
    r = string.format("%d,%s", e, cs)
  end
  if i % 11 == 3 then r = "-" .. r end
  if i % 17 == 5 then r = "  " .. r .. "  " end
  if i % 13 == 7 then r = "n/a" end
  if i % 29 == 1 then r = "--" end
  r = string.match(r, "^%s*(.-)%s*$")
  local nu = string.gsub(string.gsub(r, "%.", ""), ",", "")
  if tonumber(nu) then
    r = string.gsub(r, "%.", "")
    r = string.gsub(r, ",", ".")
    x = tonumber(r)
    if x >= 0 then credits = credits + x end
    if x < 0 then debits = debits - x end
  else
    rejets = rejets + 1
  end
  i = i + 1
end
s = credits + (debits * 3) + (rejets * 1000) + milliers
print(string.format("%.17g", s))
