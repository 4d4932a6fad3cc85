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
