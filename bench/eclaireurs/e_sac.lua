b = {} s = 0
for r = 1, 15 do
  for c = 0, 3000 do b[c] = 0 end
  k = 0
  for q = 1, 30 do
    k = k + 1
    w = (k * 37) % 91 + 10
    v = (k * 53) % 97 + 1
    for c = 3000, w, -1 do
      if b[c - w] + v > b[c] then b[c] = b[c - w] + v end
    end
  end
  s = s + b[3000]
end
print(s)
