mode = 1
s = 0
n = 1000
i = 0
for it = 1, 36000 do
  n = n + 37
  b = 2 + i % 8
  m = n
  ds = 0
  rev = 0
  nc = 0
  repeat
    t = m // b
    d = m - t * b
    ds = ds + d
    rev = rev * b + d
    nc = nc + 1
    m = t
  until m <= 0
  moy = (ds * 10) // nc
  s = s + ds + rev % 1000 + moy
  i = i + 1
end
s = s * 10 + mode
print(s)
