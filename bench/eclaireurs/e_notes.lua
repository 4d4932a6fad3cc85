s = 0 x = 0
for r = 1, 1000000 do
  x = x + 1
  v = (x * 7) % 100
  w = x % 3
  if v >= 90 and w ~= 0 then s = s + 5
  elseif v >= 75 then s = s + 4
  elseif v < 10 or w == 2 then s = s + 3
  elseif v >= 40 and w ~= 1 then s = s + 2
  else s = s + 1 end
end
print(s)
