m = {}
for i = 0, 255 do m[i] = math.fmod(i * 37 + 11, 256) end
s = 0
for r = 1, 400 do
  crc = 0
  for i = 0, 255 do
    b = m[i]
    crc = crc ~ b
    for k = 1, 8 do
      if crc >= 128 then
        crc = math.fmod(crc * 2, 256)
        crc = crc ~ 7
      else
        crc = crc * 2
      end
    end
  end
  s = s + crc
  m[math.fmod(s, 256)] = crc
end
print(s)
