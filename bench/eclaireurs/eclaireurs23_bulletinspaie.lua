function cotisations(brut)
  local a = math.min(brut, 3428)
  local b = math.max(brut - 3428, 0)
  local sal = math.floor((((a * 0.069) + (b * 0.004)) * 100) + 0.5) / 100
  local pat = math.floor((brut * 0.42 * 100) + 0.5) / 100
  return sal, pat
end
function paie(h, taux, anc)
  local sup = h - 151
  local brut
  if sup > 0 then
    brut = (151 * taux) + (sup * taux * 1.25)
  else
    brut = h * taux
  end
  brut = brut + (brut * math.min(anc, 20) / 100)
  local sal, pat = cotisations(brut)
  return brut - sal, sal + pat
end
graine = 5
masse = 0
charges = 0
majores = 0
for _ = 1, 60000 do
  graine = ((graine * 1103) + 12345) % 32768
  h = 120 + graine % 60
  taux = 11 + ((graine // 32) % 40) / 4
  anc = (graine // 256) % 30
  net, ch = paie(h, taux, anc)
  masse = masse + net
  charges = charges + ch
  if h > 151 then majores = majores + 1 end
end
s = math.floor(masse) + math.floor(charges) + majores
print(s)
