fiches = {[0] = "Paul|12|3.5|Lyon", "Ines|7|12.25|Brest", "Marc|30|0.5|Nice", "Lea|1|100|Metz"}
s = 0 q = 37
for z = 1, 100000 do
  q = (q * 1103 + 12345) % 32768
  f = fiches[(q // 16) % 4]
  champs = {}
  n = 0
  for m in string.gmatch(f, "[^|]+") do n = n + 1 champs[n] = m end
  l = #champs[1]
  a = tonumber(champs[2])
  b = tonumber(champs[3])
  k = string.byte(string.upper(champs[4]), 1)
  s = s + l + a * b + k + n
end
print(s)
