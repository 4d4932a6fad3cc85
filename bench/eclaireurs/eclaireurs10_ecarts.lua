s = 0 i = 0
local function sgn(x) if x > 0 then return 1 elseif x < 0 then return -1 else return 0 end end
for r = 1, 600000 do
  i = i + 1
  a = math.fmod(i * 37, 101) - 50
  b = math.fmod(i * 11, 53) - 26
  d = math.abs(math.max(a, b) - math.min(a, -b))
  e = math.floor((a * 100 / 7) + 0.5) / 100
  if d > 20 then g = 1 else g = 0 end
  f = sgn(a - b) * g
  s = s + d + e + f
end
print(string.format("%.17g", s))
