mots = {[0] = "le/", "chat/", "dort/", "ici/"}
pile = {}
d = "" s = 0 q = 5
for z = 1, 30000 do
  q = (q * 1103 + 12345) % 32768
  k = (q // 64) % 8
  if k < 4 then
    pile[#pile + 1] = d
    d = d .. mots[k]
  elseif k < 6 then
    if #pile > 0 then d = pile[#pile] pile[#pile] = nil end
  elseif k == 6 then
    l = #d
    if l > 1 then
      pile[#pile + 1] = d
      d = string.sub(d, 1, l - 1)
    end
  else
    p = 0
    for i = 1, #pile do
      if string.find(pile[i], "chat", 1, true) then p = i break end
    end
    s = s + p
  end
  if #pile > 40 then table.remove(pile, 1) end
  l = #d
  s = s + l
end
s = s + #pile * 1000
print(s)
