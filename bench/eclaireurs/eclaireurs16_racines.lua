f = {
  function(x) return x ^ 3 - 6 * x ^ 2 + 11 * x - 6 end,
  function(x) return x * x - 2 end,
  function(x) return 2 * x ^ 2 - 3 * x - 1 end,
}
s = 0
c = 0
for k = 1, 3 do
  p = 0
  for i = 0, 40000 do
    x = i / 5000
    v = f[k](x)
    if v * p < 0 then c = c + 1 end
    p = v
    s = s + v
  end
end
s = s + c * 1000000
print(s)
