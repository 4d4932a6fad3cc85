pris = {}
s = 0 q = 59
for r = 1, 900 do
  for k = 0, 99 do pris[k] = 0 end
  n = 0
  while true do
    repeat
      q = (q * 75 + 74) % 65537
      c = q % 100
      s = s + 1
    until pris[c] == 0
    pris[c] = 1
    n = n + 1
    s = s + c * n
    if n == 80 then break end
  end
end
print(s)
