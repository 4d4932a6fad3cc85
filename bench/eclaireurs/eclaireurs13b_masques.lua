mq = {}
for i = 0, 63 do mq[i] = (i * 2654 + 977) % 65536 end
s = 0
for z = 1, 30 do
  for i = 0, 62 do
    for j = i + 1, 63 do
      e = mq[i] & mq[j]
      o = mq[i] | mq[j]
      c = 0
      repeat
        c = c + e % 2
        e = e // 2
      until not (e > 0)
      if c > 4 then s = s + o end
      s = s + c
    end
  end
end
print(s)
