labels = {[0] = "deficient", "parfait", "abondant"}
s = 0 n = 3
for z = 1, 14000 do
  n = n + 1
  sd = 1 d = 2
  repeat
    if n % d == 0 then
      sd = sd + d
      if d * d ~= n then sd = sd + n / d end
    end
    d = d + 1
  until not (d * d <= n)
  if sd > n then k = 2 elseif sd == n then k = 1 else k = 0 end
  lab = labels[k]
  l = #lab
  s = s + l + k * 10
  if k == 1 then s = s + n * 1000 end
end
print(string.format("%.17g", s))
