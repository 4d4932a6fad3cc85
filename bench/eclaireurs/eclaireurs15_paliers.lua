s = 0 q = 29
for z = 1, 400000 do
  q = (q * 1103 + 12345) % 32768
  g = q % 5000
  if g >= 3000 then f = 24 + (g - 3000) // 250
  elseif g >= 1000 then f = 12
  elseif g >= 500 then f = 8
  elseif g >= 250 then f = 5
  else f = 3 end
  s = s + f
end
print(s)
