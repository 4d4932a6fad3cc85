s = 0 i = 0
for r = 1, 24000 do
  i = i + 1
  n = 10000000 + i * 7919
  x = tostring(n)
  l = #x
  t = 0 j = l k = 0
  for q = 1, l do
    c = string.sub(x, j, j)
    d = tonumber(c)
    if k % 2 == 0 then d = d * 2 end
    if d > 9 then d = d - 9 end
    t = t + d
    j = j - 1
    k = k + 1
  end
  cd = (10 - t % 10) % 10
  c = tostring(cd)
  x = x .. c
  l = #x
  t = 0 j = l k = 0
  for q = 1, l do
    c = string.sub(x, j, j)
    d = tonumber(c)
    if k % 2 == 1 then d = d * 2 end
    if d > 9 then d = d - 9 end
    t = t + d
    j = j - 1
    k = k + 1
  end
  if t % 10 == 0 then ok = 1 else ok = 0 end
  s = s + cd + ok * 10
end
print(s)
