t0 = os.clock()
s = 0 x = 1 n = 0 lus = 0
for z = 1, 600000 do
  x = (x * 31 + 7) % 10007
  s = s + x
  n = n + 1
  if n % 64 == 0 then
    tn = os.clock()
    lus = lus + 1
    el = tn - t0
    if el < 0 then el = el + 86400 end
    if el > 3600 then break end
  end
end
s = s * 10000 + lus
print(s)
