R = {[0] = "MCMXCIV", "XLII", "MMXXVI", "CDXLIV", "LXXXVIII", "IX", "MMMDCCCLXXXVIII", "CMXC"}
VAL = {I = 1, V = 5, X = 10, L = 50, C = 100, D = 500, M = 1000}
s = 0
i = 0
for it = 1, 24000 do
  r = R[i % 8]
  n = #r
  tot = 0
  for k = 1, n do
    v = VAL[string.sub(r, k, k)]
    w = 0
    if k < n then w = VAL[string.sub(r, k + 1, k + 1)] end
    if w > v then tot = tot - v else tot = tot + v end
  end
  s = s + tot * (1 + i % 3)
  i = i + 1
end
print(s)
