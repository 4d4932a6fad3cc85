s = 0 i = 0
for it = 1, 30000 do
  i = i + 1
  n = tostring((i * 7) % 1000)
  l = "article" .. n
  l = l .. "\t\t"
  l = l .. "qte;prix;total"
  l = string.gsub(l, ";", "\t")
  l = l .. "   "
  l = string.gsub(l, " +$", "")
  l = string.gsub(l, " ", "_")
  ln = #l
  q = string.find(l, "prix", 1, true) or 0
  l = string.gsub(l, "\t", "/")
  w = string.find(l, "/", 1, true) or 0
  s = s + ln + q + w
end
print(s)
