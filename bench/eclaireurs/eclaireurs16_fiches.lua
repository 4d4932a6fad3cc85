s = 0
q = 13
for i = 1, 90000 do
  q = (q * 1103 + 12345) % 32768
  a = q % 5
  b = (q // 5) % 4
  c = (q // 20) % 3
  d = (q // 60) % 90
  if a ~= 0 and b ~= 0 and c ~= 0 then k = 1 else k = 0 end
  if a - 1 ~= 0 or c ~= 0 then m = 1 else m = 0 end
  if d >= 18 and d <= 65 then g = 2 else g = 1 end
  s = s + k + m * 2 + g * 4
end
print(s)
