e = "12+345*6-78+9/3+1000-5*22+7"
d = "0123456789"
l = #e
s = 0
for r = 1, 30000 do
  n = 0
  for p = 1, l do
    c = string.sub(e, p, p)
    k = string.find(d, c, 1, true) or 0
    if k > 0 then n = n * 10 + k - 1 else s = s + n n = 0 end
  end
  s = s + n
end
print(s)
