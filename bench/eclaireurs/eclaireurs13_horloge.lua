s = 0 a = 0 i = 0
t0 = os.clock()
for z = 1, 300000 do
  i = i + 1
  a = (a + i * 31) % 1009
  t = os.clock()
  if t >= t0 then s = s + 1 end
end
s = s + a
print(s)
