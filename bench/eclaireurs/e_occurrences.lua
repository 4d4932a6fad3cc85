t = "abracadabra et abracadabra ou cadabra"
c = 0
for r = 1, 90000 do
  p = 1
  while true do
    q = string.find(t, "a", p, true) or 0
    if q == 0 then break end
    c = c + 1
    p = q + 1
  end
end
print(c)
