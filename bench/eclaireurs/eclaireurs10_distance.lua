d = {}
for i = 0, 12 do d[i] = {} end
as = {[0]="kitten", "flaw", "intention", "gumbo"}
bs = {[0]="sitting", "lawn", "execution", "gambol", "saturday"}
s = 0 n = 0
for r = 1, 7500 do
  n = n + 1
  a = as[n % 4]
  b = bs[(n * 3 + 1) % 5]
  la = #a lb = #b
  for i = 0, la do d[i][0] = i end
  for j = 0, lb do d[0][j] = j end
  for i = 1, la do
    x = string.sub(a, i, i)
    for j = 1, lb do
      y = string.sub(b, j, j)
      if x == y then e = 1 else e = 0 end
      u = math.min(d[i - 1][j] + 1, d[i][j - 1] + 1)
      d[i][j] = math.min(u, d[i - 1][j - 1] + 1 - e)
    end
  end
  s = s + d[la][lb]
end
print(s)
