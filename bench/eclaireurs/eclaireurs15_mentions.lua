s = 0 q = 3
for z = 1, 480000 do
  q = (q * 1103 + 12345) % 32768
  n = (q // 8) % 21
  o = (q // 200) % 3
  if n >= 18 then s = s + 7
  elseif n >= 16 then s = s + 6
  elseif n >= 14 then s = s + 5
  elseif n >= 12 then s = s + 4
  elseif n >= 10 then s = s + 3
  elseif n == 9 or n == 8 then
    if o == 0 then s = s + 2
    elseif o == 1 or n == 9 then s = s + 1
    else s = s - 1 end
  elseif n >= 5 then s = s - 2
  else s = s - (3 + o) end
end
print(s)
