s = 0
temp = 12
integ = 0
saturations = 0
s = s + 0 + 100 + (-1) + 0 + 1
t = 0
for _ = 1, 30000 do
  consigne = 19 + (t // 500) % 3
  err = consigne - temp
  integ = integ + (err * 0.1)
  brut = (err * 20) + (integ * 2)
  cmd = math.min(100, math.max(0, brut))
  if brut < 0 then zone = -1 elseif brut > 100 then zone = 1 else zone = 0 end
  mode = 2
  if zone ~= 0 then saturations = saturations + 1 end
  temp = temp + (cmd * 0.01) - ((temp - 5) * 0.002)
  x = temp * 10
  if x >= 0 then deg = math.floor(x) else deg = math.ceil(x) end
  tronque = 1
  s = s + cmd + zone + deg + mode + tronque
  t = t + 1
end
s = s + (saturations * 1000)
print(string.format("%.6f", s))
