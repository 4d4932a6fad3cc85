lg = {}
s = 0 r = 0
for z = 1, 6 do
  r = r + 1
  lg[1] = 0
  mx = 0 im = 0
  for n = 2, 8000 do
    x = n
    k = 0
    while true do
      if x < n then break end
      if x % 2 == 0 then x = x // 2 else x = 3 * x + 1 end
      k = k + 1
    end
    lg[n] = k + lg[x]
    if lg[n] > mx then mx = lg[n] im = n end
  end
  s = s + mx * 10000 + im + lg[7999 - r] * r
end
print(s)
