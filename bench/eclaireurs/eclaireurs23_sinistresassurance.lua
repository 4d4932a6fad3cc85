function reglement(v)
  local x = math.min(math.max(v, 0), 4000) * 100
  if x >= 0 then x = math.floor(x) else x = math.ceil(x) end
  indemnite = x / 100
  arrondis = arrondis + 1
end
graine = 59
total = 0
arrondis = 0
expertises = 0
directs = 0
for _ = 1, 80000 do
  graine = ((graine * 1103) + 12345) % 32768
  type = 1 + graine % 4
  montant = 100 + (graine * 7) % 5000
  anc = (graine // 32) % 20
  if type == 1 then
    reglement((montant * 0.8) - 150)
  elseif type == 2 then
    reglement(montant - 300 + (anc * 10))
  elseif type == 3 then
    indemnite = montant * 0.9
    if montant < 500 then
      directs = directs + 1
    else
      reglement(indemnite)
    end
  else
    indemnite = math.min(montant, 800)
  end
  if indemnite > 3000 then
    expertises = expertises + 1
    indemnite = indemnite - 120
  end
  total = total + indemnite
end
s = total + (arrondis * 3) + (expertises * 100000) + (directs * 7)
print(string.format("%.17g", s))
