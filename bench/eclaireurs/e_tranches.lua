s = 0 i = 0
b = {[0]=10,20,50,100,200,500,1000}
for r = 1, 900000 do
  i = i + 1
  x = (i * 37) % 1200
  k = -1
  for j = 0, 6 do if b[j] > x then k = j break end end
  s = s + k
end
print(s)
