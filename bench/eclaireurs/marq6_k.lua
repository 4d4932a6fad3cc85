w = {"nord", "sud", "x", "est", "ouest", "", "nord-est", "y"}
s = 0
c = 0
i = 0
for n = 1, 300000 do
  j = i % 8 + 1
  if i % 3 ~= 0 or i % 4 ~= 0 then
    t = w[j]
    if t == "nord" then s = s + 1
    elseif t == "sud" then s = s + 2
    elseif t == "x" then s = s + i
    elseif t == "est" then s = s + 4
    elseif t == "ouest" then s = s + j
    elseif t == "y" then s = s + 6
    end
  end
  c = c + 1
  i = n + 1
end
print(s * 1000 + c)
