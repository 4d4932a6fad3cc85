a = 0 b = 0 c = 0
for i = 1, 3000000 do
  if math.fmod(i, 2) == 0 then
    a = a + 1
    if math.fmod(i, 3) == 0 then goto fin end
    b = b + 1
  end
  ::fin::
  c = c + 1
end
s = ((a + b) * 3 + c) * 7
print(string.format("%d", s))
