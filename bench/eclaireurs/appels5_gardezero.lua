local function reste(d, x) if d == 0 then return 0 end local r = x % d return r + 1 end
s = 0 for i = 1, 700000 do s = s + reste(i % 4, i) end
print(s)
