function sgn(v) if v > 0 then return 1 elseif v < 0 then return -1 else return 0 end end
s = 0 x = 0
for it = 1, 60000 do
  x = x + 1
  y = math.fmod(x, 89) + 0.5
  z = (y / 45) - 1
  s = s + math.floor(0 - (y / 7)) + math.log(y) + math.exp(0 - (y / 10))
  s = s + (math.deg(math.atan(y)) / 90) + (math.tan(math.rad(y)) / 1000) + (math.deg(math.asin(z)) / 90) + (math.deg(math.acos(z)) / 180)
  s = s + math.rad(y) - math.deg(z / 100) + (math.log(y + 1) / math.log(3)) + sgn(z)
  if x % 5 == 2 then cm = 1 else cm = 0 end
  s = s + cm + (x % 2) + (~(x % 16) / 16)
end
print(s)
