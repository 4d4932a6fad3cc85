s = 0 i = 0
for it = 1, 160000 do
  i = i + 1
  n = 0
  repeat
    n = n + 1
    v = (i * 37 + (n * 13)) % 101
    if v >= 90 then s = s + 5
    elseif v >= 75 then s = s + 4
    elseif v >= 50 then s = s + (v - 50)
    elseif v >= 20 then s = s + 1
    else s = s - 1 end
  until not (n < 3)
end
print(s)
