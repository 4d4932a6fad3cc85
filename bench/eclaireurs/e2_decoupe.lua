t = "12|7|300|45|8|1999|3|64|250|11|5|77"
s = 0
for it = 1, 10000 do
  rec = {} n = 0
  for piece in string.gmatch(t, "[^|]+") do rec[n] = piece n = n + 1 end
  for k = 0, n - 1 do
    v = tonumber(rec[k])
    s = s + v
    v = (v * 3 + k) % 1000
    rec[k] = tostring(v)
  end
  t = table.concat(rec, "|", 0, n - 1)
end
print(t .. "/" .. tostring(s))
