t = {}
for k = 0, 31 do t[k] = "" end
words = {[0]="alpha", "beta", "gamma", "delta", "epsilon"}
s = 0 i = 0
for r = 1, 150000 do
  i = i + 1
  k = (i * 5) % 32
  w = words[i % 5]
  t[k] = t[k] .. w .. ";"
  l = #t[k]
  if l > 40 then
    if t[k] == t[31 - k] then e = 1 else e = 0 end
    s = s + l + e
    t[k] = ""
  end
end
for k = 0, 31 do
  l = #t[k]
  s = s + (l * k)
end
print(s)
