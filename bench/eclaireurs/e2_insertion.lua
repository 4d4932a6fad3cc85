w = {} s = 0 q = 3
function val(x) return tonumber(string.match(x, "^%d+")) end
for r = 1, 120 do
  for i = 0, 100 do q = (q * 1103 + 12345) % 32768 w[i] = tostring(q) .. "-mot" end
  for i = 1, 100 do
    k = w[i] kv = val(k)
    j = i - 1
    repeat
      jv = val(w[j])
      if jv > kv then w[j + 1] = w[j] j = j - 1 else break end
    until not (j >= 0)
    w[j + 1] = k
  end
  s = s + val(w[50])
end
print(w[0] .. "/" .. w[50] .. "/" .. w[100] .. "/" .. tostring(s))
