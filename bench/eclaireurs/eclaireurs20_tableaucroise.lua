s = 0
base, saison, prix = {}, {}, {}
ventes, ca, part = {}, {}, {}
totp, totm = {}, {}
for p = 0, 11 do
  base[p] = 20 + (p * 17) % 31
  saison[p] = 80 + (p * 29) % 41
  prix[p] = 3 + (p * 13) % 19
  ventes[p], ca[p], part[p] = {}, {}, {}
end
an = 0
for it = 1, 400 do
  for m = 0, 11 do totm[m] = 0 end
  for p = 0, 11 do
    totp[p] = 0
    for m = 0, 11 do
      q = math.floor(base[p] * saison[m] / 100) + ((p * an) + m) % 7
      ventes[p][m] = q
      ca[p][m] = q * prix[(p + an) % 12]
      totp[p] = totp[p] + ca[p][m]
      totm[m] = totm[m] + ca[p][m]
    end
  end
  for p = 0, 11 do
    for m = 0, 11 do
      part[p][m] = math.floor(ca[p][m] * 1000 / totm[m])
      rang = 1
      for k = 0, 11 do
        if ventes[p][k] > ventes[p][m] then rang = rang + 1 end
      end
      s = s + (part[p][m] * rang)
    end
    s = s + totp[p] % 1000
  end
  for k = 0, 11 do saison[k] = 80 + (saison[k] + 7) % 41 end
  an = an + 1
end
print(s)
