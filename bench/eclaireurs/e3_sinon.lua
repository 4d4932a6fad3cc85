s = 0 i = 0
for it = 1, 300000 do
  i = i + 1
  a = (i * 7) % 23
  b = (i * 11) % 17
  if a == 0 or b == 0 then s = s + 1
  elseif a > b and a > 10 then
    if a % 2 == 0 then s = s + 3
    elseif b == 1 or b == 2 or b == 3 then s = s + 5
    else s = s + 7 end
  elseif a == b or a + b == 20 then s = s + 11
  else
    if b > 12 or a < 3 then s = s + 13
    else s = s + 17 end
  end
end
print(s)
