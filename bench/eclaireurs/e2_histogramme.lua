h = {} s = 0 q = 1
for r = 1, 24 do
  for k = 0, 99 do h[k] = 0 end
  for n = 1, 30000 do
    q = (q * 75 + 74) % 65537
    b = q // 662
    h[b] = h[b] + 1
  end
  m = 0 p = 0
  for k = 0, 99 do if h[k] > m then m = h[k] p = k end end
  s = p * 1000 + m + s
end
print(s)
