function b(v)
  if v < -30000 then v = -30000 elseif v > 30000 then v = 30000 end
  if v >= 0 then return math.floor(v) else return math.ceil(v) end
end
acc = 0 n = 0 h = 0 i = 0
for it = 1, 100000 do
  i = b((i + 1) % 20000)
  a = b(((i * 37) % 201) - 60)
  acc = b(acc * 0.95 + (a * 40))
  if math.abs(acc) >= 30000 then n = b(n + 1) end
  h = b((h * 31 + acc + 30000) % 9973)
end
s = h * 100000 + n
print(s)
