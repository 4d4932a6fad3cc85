h = {}
e = string.rep("*", 40)
s = 0
q = 23
for p = 1, 180 do
  for k = 0, 9 do h[k] = 0 end
  for i = 1, 2000 do
    q = (q * 1103 + 12345) % 32768
    x = q % 100 + (q // 100) % 100
    k = x // 20
    h[k] = h[k] + 1
  end
  mx = 0
  for k = 0, 9 do mx = math.max(mx, h[k]) end
  r = ""
  for k = 0, 9 do
    l = tostring(k * 20)
    if #l < 4 then l = string.rep(" ", 4 - #l) .. l end
    b = (h[k] * 40) // mx
    l = l .. ": " .. e:sub(1, b) .. "\r\n"
    r = r .. l
  end
  s = s + #r + mx
end
print(s)
