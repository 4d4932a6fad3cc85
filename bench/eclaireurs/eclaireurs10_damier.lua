marks = {[0]="x", "o", "x", "."}
g = {}
for i = 0, 9 do
  g[i] = {}
  for j = 0, 9 do g[i][j] = marks[(i * 3 + (j * 7)) % 4] end
end
s = 0
for r = 1, 4500 do
  for i = 1, 8 do
    for j = 1, 8 do
      if g[i][j] == g[i - 1][j] then a = 1 else a = 0 end
      if g[i][j] == g[i][j + 1] then b = 1 else b = 0 end
      s = s + a + b
      if a + b == 2 then
        g[i][j] = "o"
      elseif a + b == 0 then
        g[i][j] = "x"
      end
    end
  end
end
print(s)
