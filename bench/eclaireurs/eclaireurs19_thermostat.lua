function borne(x, a, b) if x < a then return a elseif x > b then return b else return x end end
classes = {[0] = 0, 0, 0}
temp = 12
integ = 0
s = 0
sat = 0
q = 1
h = 0
for it = 1, 80000 do
  q = (q * 1103 + 12345) % 32768
  ext = -5 + (q % 200) / 10
  if h >= 7 and h <= 22 then consigne = 20 else consigne = 16 end
  erreur = consigne - temp
  integ = borne(integ + erreur, -200, 200)
  brute = erreur * 40 + integ * 0.5
  cmd = borne(brute, 0, 100)
  if brute ~= cmd then sat = sat + 1 end
  temp = (temp + cmd * 0.02) - (temp - ext) * 0.05
  if temp < 18 then c = 0 elseif temp <= 22 then c = 1 else c = 2 end
  classes[c] = classes[c] + 1
  s = s + cmd
  h = (h + 1) % 24
end
s = math.floor(s) + sat * 3 + classes[0] * 5 + classes[1] * 7 + classes[2] * 11
print(s)
