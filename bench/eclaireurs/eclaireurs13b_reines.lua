col = {} d1 = {} d2 = {} pos = {}
for i = 0, 12 do col[i] = 0 pos[i] = 0 end
for i = 0, 24 do d1[i] = 0 d2[i] = 0 end
n = 7 sol = 0 nd = 0 r = 0
function place()
  nd = nd + 1
  if r == n then sol = sol + 1 return end
  pos[r] = 0
  for z = 1, n do
    c = pos[r]
    if col[c] == 0 and d1[r + c] == 0 and d2[r - c + n] == 0 then
      col[c] = 1 d1[r + c] = 1 d2[r - c + n] = 1
      r = r + 1
      place()
      r = r - 1
      c = pos[r]
      col[c] = 0 d1[r + c] = 0 d2[r - c + n] = 0
    end
    pos[r] = pos[r] + 1
  end
end
for z = 1, 48 do place() end
s = sol * 100000 + nd
print(s)
