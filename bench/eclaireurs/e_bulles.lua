t = {} s = 0 q = 11
for r = 1, 24 do
  for i = 1, 400 do q = (q * 1103 + 12345) % 32768 t[i] = q end
  n = 399
  repeat
    e = 0
    for i = 1, n do
      if t[i] > t[i + 1] then x = t[i] t[i] = t[i + 1] t[i + 1] = x e = 1 end
    end
    n = n - 1
  until e == 0
  s = s + t[1] + t[200] + t[400]
end
print(s)
