function prm(x)
  if x < 2 then return 0 end
  if x % 2 == 0 then if x == 2 then return 1 else return 0 end end
  d = 3
  while d * d <= x do
    if x % d == 0 then return 0 end
    d = d + 2
  end
  return 1
end
s = 0
for n = 4, 1300, 2 do
  c = 0
  for p = 2, n / 2 do
    if prm(p) ~= 0 and prm(n - p) ~= 0 then c = c + 1 end
  end
  s = s + c * (n % 7)
end
print(s)
