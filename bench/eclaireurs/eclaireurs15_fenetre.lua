file = {} tete = 1 queue = 0
s = 0 t = 0 q = 9
for i = 1, 150000 do
  q = (q * 1103 + 12345) % 32768
  v = (q // 16) % 1000
  queue = queue + 1 file[queue] = v
  t = t + v
  if queue - tete + 1 > 16 then
    o = file[tete] file[tete] = nil tete = tete + 1
    t = t - o
  end
  s = s + t // 16
  if i % 8 == 0 then
    k = 0
    for j = tete, queue do
      if file[j] > 950 then k = j - tete + 1 break end
    end
    s = s + k
  end
end
print(s)
