list = {}
for i = 1, 100 do list[i] = (i * 7) % 13 end
s = 0
for q = 1, 2500 do
  for j = 2, 100 do
    a = list[j - 1]
    b = list[j]
    c = a + b
    if c > 999 then c = c - 1000 end
    list[j] = c
  end
  c = list[100]
  s = s + c
end
print(s)
