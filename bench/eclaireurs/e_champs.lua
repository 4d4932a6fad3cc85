f = "12;7;300;45;8;1999;3;64;250;11;"
l = #f
s = 0
for r = 1, 60000 do
  p = 1
  repeat
    q = string.find(f, ";", p, true)
    c = string.sub(f, p, q - 1)
    v = tonumber(c)
    s = s + v
    p = q + 1
  until not (p <= l)
end
print(s)
