function verse(v)
  acc_n = acc_n + 1
  acc_t = acc_t + v
  acc_min = math.min(acc_min, v)
  acc_max = math.max(acc_max, v)
end
acc_n = 0 acc_t = 0 acc_min = 100000 acc_max = -1
q = 17
for lot = 1, 20000 do
  g_n, g_t, g_min, g_max = acc_n, acc_t, acc_min, acc_max
  b = 0
  for i = 1, 12 do
    q = (q * 1103 + 12345) % 32768
    v = q % 1000
    b = b + v
    verse(v)
  end
  if b % 3 == 0 then acc_n, acc_t, acc_min, acc_max = g_n, g_t, g_min, g_max end
end
s = acc_n + acc_t + acc_min + acc_max
print(s)
