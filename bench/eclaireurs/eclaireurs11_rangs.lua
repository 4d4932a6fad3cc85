t = {} rg = {}
q = 7 i = 0
for p = 1, 300 do
  i = i + 1
  q = (q * 75 + 74) % 65537
  t[i] = q % 1000
end
s = 0
for p = 1, 18 do
  i = 0
  for u = 1, 300 do
    i = i + 1
    c = 0
    x = t[i]
    j = 0
    for w = 1, 300 do
      j = j + 1
      if t[j] < x then c = c + 1 end
    end
    rg[i] = c
    s = s + c * i
  end
end
s = s + rg[1] + rg[300]
print(s)
