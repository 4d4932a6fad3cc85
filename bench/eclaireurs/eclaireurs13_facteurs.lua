s = 0 n0 = 1000
for z = 1, 36000 do
  n0 = n0 + 1
  n = n0
  d = 2
  f = ""
  repeat
    if n % d == 0 then
      ds = tostring(d)
      f = f .. ds .. "*"
      n = n // d
    else
      d = d + 1
      if d * d > n then d = n end
    end
  until not (n > 1)
  l = #f
  s = s + l + d
end
print(s)
