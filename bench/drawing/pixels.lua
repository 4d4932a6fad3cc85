-- Every pixel of a 640 x 480 flat table read and written back plus one,
-- in the loop shape of the Vexo program. Prints the seconds.
local w, h = 640, 480
local t = {}
for i = 1, w * h do t[i] = 0 end
local debut = os.clock()
local y = 1
for _ = 1, h do
  local x = 1
  for _ = 1, w do
    local i = (y - 1) * w + x
    local c = t[i]
    t[i] = c + 1
    x = x + 1
  end
  y = y + 1
end
print(string.format("%.6f", os.clock() - debut))
