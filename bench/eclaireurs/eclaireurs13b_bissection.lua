s = 0 c = 1
for z = 1, 7500 do
  c = c + 0.01
  lo = 0 hi = 10
  repeat
    mi = (lo + hi) / 2
    f = mi * mi * mi - c * mi - 5
    if f > 0 then hi = mi else lo = mi end
  until math.floor(math.abs((hi - lo) * 1000000000)) == 0
  s = s + lo
end
print(string.format("%.17g", s))
