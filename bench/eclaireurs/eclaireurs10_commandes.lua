cmds = {[0]="Avance", "recule", "DOUBLE", "moitie", "carre", "reste", "avance", "inverse", "zero", "fin"}
local function fix(v) if v < 0 then return math.ceil(v) else return math.floor(v) end end
local function mod(a, b) return math.fmod(a, b) end
s = 0 x = 1 i = 0
for r = 1, 360000 do
  i = i + 1
  c = string.lower(cmds[(i * 7) % 10])
  if c == "avance" then x = x + 3
  elseif c == "recule" then x = x - 2
  elseif c == "double" then x = x * 2
  elseif c == "moitie" then x = fix(x / 2)
  elseif c == "carre" then x = mod(x * x, 1000)
  elseif c == "reste" then x = mod(x, 97)
  elseif c == "inverse" then x = 0 - x
  elseif c == "zero" then x = 1
  elseif c == "fin" then x = x + 1
  end
  s = s + x
end
print(s)
