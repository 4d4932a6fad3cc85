-- Every pixel of a 640 x 480 flat table read and written back plus one,
-- in the loop shape of the Vexo program. "lua5.4 pixels.lua [passes]" runs
-- the pass that many times (1 by default), the table set to 0 before each
-- one as Tarvo's run binds a fresh buffer, and prints the seconds of
-- processor time of the best pass.
local w, h = 640, 480
local passes = tonumber(arg and arg[1]) or 1
local t = {}
local meilleur
for _ = 1, passes do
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
  local duree = os.clock() - debut
  if not meilleur or duree < meilleur then meilleur = duree end
end
print(string.format("%.6f", meilleur))
