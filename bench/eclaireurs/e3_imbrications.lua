s = 0
for r = 1, 900 do
  i = 1
  while true do
    j = 0
    while true do
      j = j + 1
      c = 6
      while true do
        c = c - 1
        s = s + (c * j) + i
        if math.fmod(i + j + c, 7) == 0 then break end
        if c == 0 then break end
      end
      n = math.fmod(i * j, 4) + 1
      repeat
        s = s + n
        n = n - 1
      until n == 0
      if j >= i then break end
    end
    if i + 1 > 12 then break end
    i = i + 1
  end
end
print(s)
