s = 0 q = 0 i = 0
for z = 1, 320000 do
  i = i + 1
  a = (i * 13) % 17 - 3
  b = (i * 7) % 29
  c = i % 5
  r = 0
  if a > 0 then
    local sortie = false
    if b < 10 then
      r = 1
      if c == 0 then sortie = true else r = r + c end
    elseif b < 20 or c > 3 then
      r = 2 + a
    else
      r = 3
    end
    if not sortie then r = r * 2 end
  else
    r = -1
  end
  if i % 3 == 0 then
    q = q + 1
    r = r + 1
  end
  s = s + r
end
s = s * 100000 + q
print(s)
