local function quot(a, b)
  local x = a / b
  if x >= 0 then return math.floor(x) else return math.ceil(x) end
end
formules = {
  function() return qte * prix end,
  function() return qte * prix - quot(qte, 3) * prix end,
  function() return qte * prix * (100 - remise) / 100 end,
  function() return math.fmod(qte, 10) * prix + quot(qte, 10) * prix * 9 end,
  function() return prix * qte ^ 2 / (qte + 1) end,
}
graine = 29
total = 0
bons = 0
for k = 0, 44999 do
  graine = (graine * 1103 + 12345) % 32768
  qte = 1 + (graine // 16) % 25
  prix = 50 + (graine // 4) % 900
  remise = 5 + (graine // 512) % 30
  rayon = (graine // 64) % 5
  montant = formules[rayon + 1]()
  total = total + montant
  if k % 7 == 0 then
    seuil = 100 + k % 400
    bon = prix * qte - quot(seuil, 2)
    bons = bons + bon
  end
end
s = total + bons * 3
print(string.format("%.17g", s))
