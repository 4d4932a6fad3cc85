img = {} tmp = {}
for i = 0, 4095 do img[i] = 0 tmp[i] = 0 end
q = 3
for i = 0, 4095 do
  q = (q * 1103 + 12345) % 32768
  img[i] = q % 256
end
s = 0
for r = 1, 60 do
  for y = 1, 62 do
    p = y * 64 + 1
    for x = 1, 62 do
      v = (img[p - 1] + img[p] + img[p + 1] + img[p - 64] + img[p + 64]) / 5
      tmp[p] = math.floor(v)
      p = p + 1
    end
  end
  for i = 65, 65 + 4029 do img[i] = tmp[i] end
  w = img[2080] + img[2081] * 256
  if w >= 32768 then w = w - 65536 end
  s = s + w
end
for p = 0, 4095 do s = s + img[p] end
print(s)
