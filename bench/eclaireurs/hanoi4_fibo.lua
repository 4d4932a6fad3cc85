-- Suite de Fibonacci par appels recursifs, le rang garde dans une pile
tn = {}
f = 0
d = 0
function fibo(v1)
  if v1 < 2 then
    f = f + v1
    return
  end
  d = d + 1
  tn[d] = v1
  fibo(v1 - 1)
  fibo(tn[d] - 2)
  d = d - 1
end
for i = 1, 20 do
  fibo(22)
end
s = f + d
print(s)
