st = {}
s = 0
for q = 1, 96 do
  for p = 1, 3000 do st[p] = 0 end
  i = 1
  for p = 1, 54 do
    i = i + 1
    v = st[i]
    if v == 0 then
      j = i * i
      repeat
        st[j] = 1
        j = j + i
      until not (j <= 3000)
    end
  end
  c = 0
  i = 1
  for p = 1, 2999 do
    i = i + 1
    v = st[i]
    if v == 0 then c = c + 1 end
  end
  s = s + c + i
end
print(s)
