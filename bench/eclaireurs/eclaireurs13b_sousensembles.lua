w = {}
k = 15
for j = 0, k - 1 do w[j] = (j * 7 + 3) % 11 + 1 end
cnt = 0 nd = 0
function compte()
  nd = nd + 1
  if t == 0 then cnt = cnt + 1 return end
  if i == k then return end
  if w[i] <= t then
    t = t - w[i]
    i = i + 1
    compte()
    i = i - 1
    t = t + w[i]
  end
  i = i + 1
  compte()
  i = i - 1
end
for z = 1, 18 do i = 0 t = 31 compte() end
s = cnt * 1000000 + nd
print(s)
