s = 0 x = 0
for r = 1, 1000000 do
  x = x + 1
  k = x % 4
  if k == 0 then s = s + 1
  elseif k == 1 then s = s + x
  elseif k == 2 then s = s - 3
  else s = s + x % 7 end
end
print(s)
