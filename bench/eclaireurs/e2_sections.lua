s = 0 i = 0
for it = 1, 500000 do
  i = i + 1
  m = i % 6
  if m == 0 then s = s + 1 end
  if m == 1 then s = s + i end
  if m == 2 or m == 3 then s = s - 2 end
  if m == 4 then s = s + m end
end
print(s)
