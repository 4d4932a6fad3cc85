d = {} p = {} id = {}
s = 0
q = 31
for r = 1, 72 do
  for i = 0, 119 do
    q = (q * 1103 + 12345) % 32768
    d[i] = q % 8
    p[i] = 1200 + (q // 8) % 60 * 50
    id[i] = i
  end
  for i = 1, 119 do
    cd, cp, ci = d[i], p[i], id[i]
    j = i - 1
    while j >= 0 do
      if not (d[j] > cd or (d[j] == cd and p[j] < cp)) then break end
      d[j + 1] = d[j] p[j + 1] = p[j] id[j + 1] = id[j]
      j = j - 1
    end
    d[j + 1] = cd p[j + 1] = cp id[j + 1] = ci
  end
  for i = 0, 119 do s = (s * 31 + id[i] + d[i]) % 1000003 end
end
print(s)
