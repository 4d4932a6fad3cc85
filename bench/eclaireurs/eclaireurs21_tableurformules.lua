-- A formula text translated once into a Lua chunk, kept by its text: [ ] as
-- parentheses, \ the whole quotient and # the remainder of the operands
-- rounded half to even, ^ the power, a leading = or + dropped, the names
-- read from the globals. Levels from the loosest: + -, \, * /, #, ^ (each
-- read left to right), then a sign, a number, a name or a group.
local function entier(x)
  local f = math.floor(x)
  local d = x - f
  if d > 0.5 or (d == 0.5 and f % 2 == 1) then f = f + 1 end
  return f
end
function QUOTIENT(a, b)
  local q = entier(a) / entier(b)
  return q >= 0 and math.floor(q) or math.ceil(q)
end
function RESTE(a, b)
  return math.fmod(entier(a), entier(b))
end
local function traduire(t)
  local s = t:gsub("^%s*[=+]", "")
  local i = 1
  local niveau
  local function atome()
    local c = s:sub(i, i)
    if c == "-" or c == "+" then
      i = i + 1
      return "(" .. c .. atome() .. ")"
    elseif c == "[" then
      i = i + 1
      local e = niveau(1)
      i = i + 1
      return "(" .. e .. ")"
    end
    local n = s:match("^%d+%.?%d*", i) or s:match("^[%a_][%w_]*", i)
    i = i + #n
    return n
  end
  local ops = {{"+", "-"}, {"\\"}, {"*", "/"}, {"#"}, {"^"}}
  niveau = function(k)
    if k > #ops then return atome() end
    local e = niveau(k + 1)
    while true do
      local c = s:sub(i, i)
      local trouve = false
      for _, o in ipairs(ops[k]) do trouve = trouve or o == c end
      if not trouve then return e end
      i = i + 1
      local d = niveau(k + 1)
      if c == "\\" then e = "QUOTIENT(" .. e .. "," .. d .. ")"
      elseif c == "#" then e = "RESTE(" .. e .. "," .. d .. ")"
      else e = "(" .. e .. c .. d .. ")" end
    end
  end
  return load("return " .. niveau(1), "=formule", "t", _ENV)
end
local formes = {}
function FORME(t)
  local f = formes[t]
  if not f then
    f = traduire(t)
    formes[t] = f
  end
  return f
end
function VALEUR(t)
  return FORME(t)()
end
s = 0
-- The kept formulas, each translated once, and the locals their values go to.
textes = {"V1*V2", "V4*V3/100", "V4+V5", "V1*V1\\7+V1#13", "2^V9+V7*[V1-1]"}
cibles = {"V4", "V5", "V6", "V7", "V8"}
gardees = {}
for k = 1, 5 do
  gardees[k] = FORME(textes[k])
end
i = 0
TAUX = {[0] = 20, 10, 5.5}
for _ = 1, 40000 do
  V1 = 1 + (i * 7) % 40
  V2 = ((i * 37) % 500) / 4
  V3 = TAUX[i % 3]
  V9 = i % 6
  local v = 0
  for k = 1, 5 do
    v = gardees[k]()
    _ENV[cibles[k]] = v
  end
  dernier = v
  s = s + dernier + V6 + gardees[3]()
  tva = gardees[2]()
  f = ""
  k = i % 4
  if k == 0 then
    f = "V1*3+V9^2"
  elseif k == 1 then
    f = "[V1+V9]*[V1-V9]\\5"
  elseif k == 2 then
    f = "V1#7*100+V9"
  else
    f = "=V7-V1*2"
  end
  r = VALEUR(f)
  s = s + r + tva
  i = i + 1
end
print(string.format("%.6f", s))
