OBJETS = {[0] = "c", "g", "p", "e"}
J = {}
for k = 0, 9 do J[k] = 0 end
inv = ""
J[2] = 3
copie = {}
for k = 0, 9 do copie[k] = J[k] end
copieinv = inv
meilleur, cumul = 0, 0
s = 0
parties = 0
t = 0
for _ = 1, 100000 do
  J[1] = J[1] + 1 + t % 3
  J[3] = J[3] + (J[1] * 7) % 10
  if t % 5 == 0 then
    inv = inv .. OBJETS[J[1] % 4]
    J[4] = #inv
    if J[4] > 12 then inv = string.sub(inv, -6) end
  end
  chute = 0
  if (J[1] * 13) % 29 == 0 then chute = 1 end
  if chute == 1 then
    vies = J[2]
    for k = 0, 9 do J[k] = copie[k] end
    inv = copieinv
    vies = vies - 1
    J[2] = vies
    if vies == 0 then
      meilleur = math.max(meilleur, J[3])
      cumul = cumul + J[3]
      parties = parties + 1
      for k = 0, 9 do J[k] = 0 end
      inv = ""
      J[2] = 3
      for k = 0, 9 do copie[k] = J[k] end
      copieinv = inv
    end
  elseif t % 40 == 0 then
    for k = 0, 9 do copie[k] = J[k] end
    copieinv = inv
  end
  s = s + J[3] + #inv
  t = t + 1
end
s = s + (meilleur * 1000) + cumul + parties
print(s)
