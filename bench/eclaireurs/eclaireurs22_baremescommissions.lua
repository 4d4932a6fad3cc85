total = 0
controle = 0
i = 0
mois = 1
for _ = 1, 12 do
  local taux = tonumber("0.0" .. tostring((mois % 9) + 1))
  local f0 = "V1*0.0" .. tostring((mois % 9) + 1) .. "+V2*2"
  local textes = {[0] = f0, "[V1-2000]*0.08+V3", "V1*0.03+V2*V3/10", "V4*V4/100+V1/50-V2"}
  for _ = 1, 4000 do
    V1 = 500 + (i * 7919) % 9000
    V2 = 1 + (i * 13) % 20
    V3 = (i * 3) % 15
    V4 = (i * 11) % 10
    cat = (i * 5) % 4
    if cat == 0 then v = V1 * taux + V2 * 2
    elseif cat == 1 then v = (V1 - 2000) * 0.08 + V3
    elseif cat == 2 then v = V1 * 0.03 + V2 * V3 / 10
    else v = V4 * V4 / 100 + V1 / 50 - V2 end
    if v < 0 then v = 0 end
    total = total + v
    controle = controle + #textes[cat]
    i = i + 1
  end
  mois = mois + 1
end
s = total + controle
print(string.format("%.17g", s))
