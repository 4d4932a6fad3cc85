t = {}
for i = 0, 500 do t[i] = (i * 37 + 11) % 101 end
s = 0
for r = 1, 1500 do
  k = 0
  for n = 1, 499 do k = k + 1 s = s + t[k] end
  k = 0 c = 498
  while true do
    k = k + 1
    if t[k] > 95 then c = 0 end
    cc = c
    if c == 0 then break end
    c = c - 1
  end
  s = s + k + cc
  k = 0
  while true do
    k = k + 1
    if t[k] == 50 then break end
  end
  s = s + k
  k = 0
  repeat k = k + 1 until not (t[k] ~= 0 and t[k + 1] ~= 0)
  s = s + k
  k = 1
  repeat k = k + 1 until t[k] - 3 == 0
  s = s + k
  for k = 10, 490, 20 do s = s + t[k] end
end
print(s)
