nb = {[0] = 0, 0, 0, 0, 0}
q = 8
for z = 1, 50000 do
  q = (q * 1103 + 12345) % 32768 a = 1 + q % 20
  q = (q * 1103 + 12345) % 32768 b = 1 + q % 20
  q = (q * 1103 + 12345) % 32768 c = 1 + q % 20
  if a > b then t = a a = b b = t end
  if b > c then t = b b = c c = t end
  if a > b then t = a a = b b = t end
  if a + b <= c then k = 0
  elseif a == c then k = 1
  elseif a == b or b == c then k = 2
  elseif a * a + b * b == c * c then k = 3
  else k = 4 end
  nb[k] = nb[k] + 1
end
s = nb[0] + nb[1] * 7 + nb[2] * 11 + nb[3] * 13 + nb[4] * 17
print(s)
