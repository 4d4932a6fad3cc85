h = {}
for i = 0, 600 do h[i] = 0 end
s = 0 x = 7
for r = 1, 60 do
  n = 0
  for e = 1, 500 do
    x = (x * 75 + 74) % 65537
    n = n + 1
    i = n
    while true do
      if i <= 1 then break end
      j = i // 2
      if h[j] <= x then break end
      h[i] = h[j]
      i = j
    end
    h[i] = x
  end
  k = 0
  repeat
    k = k + 1
    s = (s * 31 + (h[1] * k)) % 1000003
    last = h[n]
    n = n - 1
    i = 1
    while true do
      c = i * 2
      if c > n then break end
      if c < n and h[c + 1] < h[c] then c = c + 1 end
      if last <= h[c] then break end
      h[i] = h[c]
      i = c
    end
    h[i] = last
  until not (n > 0)
end
print(s)
