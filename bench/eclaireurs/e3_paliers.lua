th = {[0] = 0, 100, 250, 400, 600, 800, 1000}
rt = {[0] = 0, 5, 10, 15, 20, 30, 40}
s = 0 i = 0
for it = 1, 40000 do
  i = i + 1
  x = (((i * 7919) % 10007) + 1) / 10
  p = 0 k = -1
  for j = 0, 6 do if th[j] < x and (k < 0 or th[j] > p) then p = th[j] k = j end end
  if k < 0 then p = 0 end
  r = rt[k]
  a = x - 60 b = x + 60
  qq = nil gg = -1
  for j = 0, 6 do
    if th[j] > a and th[j] < b then
      if qq == nil or th[j] < qq then qq = th[j] end
      if gg < 0 or th[j] > th[gg] then gg = j end
    end
  end
  q = qq or 0
  g = gg
  s = s + ((x - p) * r / 100) + q + g
end
print(s)
