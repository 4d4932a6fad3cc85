s = 0 i = 0
for it = 1, 11000 do
  i = i + 1
  sl = {}
  for k = 0, 5 do sl[k] = tostring((i * (k + 3)) % 173) end
  sl[0] = sl[0] .. "|" .. sl[1] sl[1] = ""
  sl[2] = sl[2] .. "|" .. sl[3] sl[3] = ""
  sl[0] = sl[0] .. "|" .. sl[2] sl[2] = ""
  y = -1
  for k = 0, 5 do if sl[k] == "" then y = k break end end
  a = sl[0]
  la = #a
  t = {}
  for w in string.gmatch(a, "[^|]+") do t[#t + 1] = tonumber(w) end
  nb = #t
  mx = t[1]
  for q = 2, nb do if t[q] > mx then mx = t[q] end end
  jj = -1
  for q = 1, nb do if t[q] > 100 then jj = q - 1 break end end
  s = s + la + y + nb + mx + jj
end
print(s)
