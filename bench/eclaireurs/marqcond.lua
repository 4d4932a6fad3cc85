s = 0
c = 0
i = 0
for n = 1, 300000 do
  if i % 5 ~= 0 then
    v = i % 4
    if v == 0 then s = s + 1
    elseif v == 1 then s = s + i
    elseif v == 2 then c = c + 1
    elseif v == 3 then s = s + 3
    end
  end
  if i % 2 ~= 0 or i % 7 ~= 0 then
    v = i % 6
    if v == 0 then s = s + 1
    elseif v == 1 then s = s + i
    elseif v == 2 then c = c + 1
    elseif v == 3 then s = s + 3
    elseif v == 4 then c = c + i
    elseif v == 5 then s = s + 5
    end
  end
  i = n + 1
end
print(s + c)
