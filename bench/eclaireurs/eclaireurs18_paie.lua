taux = {[0] = 12.5, 14.2, 17.8, 22.4, 29.9}
q = 3 tot = 0 nsup = 0
for it = 1, 90000 do
  q = (q * 1103 + 12345) % 32768
  h = 30 + (q // 32) % 26
  gr = (q // 1024) % 5
  anc = q % 23
  tx = taux[gr]
  hn = math.min(h, 35)
  h25 = math.max(0, math.min(h, 43) - 35)
  h50 = math.max(0, h - 43)
  brut = hn * tx + h25 * tx * 1.25 + h50 * tx * 1.5
  if anc >= 10 and gr >= 3 then coef = 1.05 else coef = 1 end
  brut = brut * coef
  if h > 45 then lourd = 1 else lourd = 0 end
  nsup = nsup + lourd
  if brut > 900 then cot = 900 * 0.22 + (brut - 900) * 0.08 else cot = brut * 0.22 end
  net = math.floor((brut - cot) * 100 + 0.5) / 100
  tot = tot + net
end
s = math.floor(tot) * 10000 + nsup
print(s)
