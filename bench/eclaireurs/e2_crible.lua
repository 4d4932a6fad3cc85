c = {} s = 0
for r = 1, 120 do
  for i = 0, 8000 do c[i] = 1 end
  n = 0
  for i = 2, 8000 do
    if c[i] ~= 0 then
      n = n + 1
      j = i * i
      if j <= 8000 then for k = j, 8000, i do c[k] = 0 end end
    end
  end
  s = s + n
end
print(s)
