s = 0 x = 0
local function fix(v) if v < 0 then return math.ceil(v) else return math.floor(v) end end
local function sgn(v) if v > 0 then return 1 elseif v < 0 then return -1 else return 0 end end
for r = 1, 1000000 do
  x = x + 1
  y = (((x * 37) % 1001) - 500) / 7
  z = math.max(-20, math.min(20, y))
  s = s + math.floor(z) + fix(y) + sgn(y)
end
print(s)
