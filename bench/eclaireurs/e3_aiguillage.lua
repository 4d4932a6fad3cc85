s = 0 i = 0
function b3(v1) s = s + (v1 % 5) end
function b0(v1) s = s + 1 if v1 % 2 ~= 0 then b3(v1) end end
function b1(v1) if v1 % 4 == 0 then return end s = s + 2 end
function b2(v1) if v1 % 1000 < 100 then b3(v1) end s = s + 3 end
for it = 1, 450000 do
  i = i + 1
  c = i % 3
  if c == 0 then b0(i) elseif c == 1 then b1(i) else b2(i) end
end
print(s)
