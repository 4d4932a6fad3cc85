a = "0123456789ABCDEF"
s = 0 i = 0
for z = 1, 48000 do
  i = i + 1
  b = i % 15 + 2
  n = i * 7919 + 12345
  r = ""
  repeat
    c = n % b
    n = n // b
    cs = string.sub(a, c + 1, c + 1)
    r = cs .. r
  until not (n > 0)
  l = #r
  k = string.byte(r, 1)
  s = s + l + k
end
print(s)
