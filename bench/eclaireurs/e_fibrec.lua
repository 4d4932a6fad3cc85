t = {} u = {} z = 0 d = 0
function f(n)
  if n < 2 then r = n return end
  d = d + 1
  t[d] = n
  f(n - 1)
  u[d] = r
  f(t[d] - 2)
  r = r + u[d]
  d = d - 1
end
for k = 1, 100 do f(18) z = z + r end
r = z
print(r)
