s = 0
c = 0
p = 1
i = 0
for n = 1, 300000 do
  q = i % 3
  if p ~= 0 and i % 5 ~= 0 then
    if q == 0 then s = s + 1
    elseif q == 1 then s = s + i
    elseif q == 2 then c = c + 2
    end
  end
  if i % 2 ~= 0 or i % 7 ~= 0 or q ~= 0 then
    c = c + i
  end
  i = n + 1
end
print(s + c)
