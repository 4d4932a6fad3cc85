rec = {}
for k = 0, 199 do rec[k] = "" end
s = 0 jj = 0 i = 0
for r = 1, 600000 do
  i = i + 1
  rec[i % 200] = tostring((i * 3) % 1000)
  v = tonumber(rec[(i * 7) % 200]) or 0
  if i % 50 == 0 then
    jj = -1
    for k = 0, 199 do if (tonumber(rec[k]) or 0) >= 990 then jj = k break end end
  end
  s = s + v + jj
end
print(s)
