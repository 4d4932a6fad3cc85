b = {}
s = 0 r = 0
for z = 1, 160 do
  r = r + 1
  nb = 0
  i = 0
  for y = 1, 300 do
    i = i + 1
    w = (i * r * 37) % 60 + 10
    j = 0
    while true do
      if j == nb then break end
      if b[j] + w <= 100 then break end
      j = j + 1
    end
    if j == nb then
      b[j] = 0
      nb = nb + 1
    end
    b[j] = b[j] + w
  end
  s = s + nb
end
print(s)
