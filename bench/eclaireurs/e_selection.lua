t = {} s = 0 q = 7
for r = 1, 30 do
  for i = 1, 500 do q = (q * 1103 + 12345) % 32768 t[i] = q end
  for i = 1, 499 do
    m = i
    for j = i + 1, 500 do
      if t[j] < t[m] then m = j end
    end
    x = t[i] t[i] = t[m] t[m] = x
  end
  s = s + t[1] + t[250] + t[500]
end
print(s)
