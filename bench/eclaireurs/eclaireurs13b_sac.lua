m = 20 cap = 100
b = {}
for i = 0, m do b[i] = {} for c = 0, cap do b[i][c] = 0 end end
wt = {} va = {}
for i = 1, m do wt[i] = (i * 17) % 23 + 3 va[i] = (i * 29) % 31 + 5 end
s = 0
for z = 1, 180 do
  for i = 1, m do
    wi = wt[i]
    for c = 0, cap do
      b[i][c] = b[i - 1][c]
      if wi <= c then
        x = b[i - 1][c - wi] + va[i]
        if x > b[i][c] then b[i][c] = x end
      end
    end
  end
  s = s + b[m][cap]
  for c = 0, cap do s = s + b[m][c] end
end
print(s)
