s = 0 x = 0
for r = 1, 1000000 do
  x = x + 1
  m = x % 10
  if m == 1 or m == 4 then s = s + 3 s = s * 1 end
  if m > 5 and m < 9 then s = s + m end
  s = s + 1
end
print(s)
