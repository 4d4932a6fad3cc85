function mmss(t)
  t = math.floor(t)
  return string.format("%02d:%02d", t // 60, t % 60)
end
s = 0
pile = {}
i = 0
for _ = 1, 1500 do
  t = 600 + (i * 7919) % 3000
  c = mmss(t)
  p = string.find(c, ":", 1, true)
  mm = tonumber(string.sub(c, 1, p - 1))
  ss = tonumber(string.sub(c, -2))
  t2 = mm * 60 + ss
  k = 0
  for j = 1, #pile do
    if pile[j] > t2 then k = j break end
  end
  if k == 0 then pile[#pile + 1] = t2 else table.insert(pile, k, t2) end
  if i % 100 == 0 then
    pod = ""
    for j = 1, math.min(3, #pile) do
      pod = pod .. mmss(pile[j]) .. "/"
    end
    s = s + #pod
  end
  premier = pile[1]
  s = s + premier + k
  i = i + 1
end
print(s)
