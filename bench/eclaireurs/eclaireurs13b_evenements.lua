a = 0 b = 0 c = 0
function bloc2() a = a + i % 100 end
function bloc3() b = b + 1 end
function bloc4() c = c + i % 11 end
i = 0
for z = 1, 180000 do
  i = i + 1
  if i % 3 == 0 then bloc2() end
  if i % 5 == 0 or i % 7 == 0 then bloc3() end
  if i % 11 < 3 then bloc4() end
end
s = a * 1000 + b * 100 + c
print(s)
