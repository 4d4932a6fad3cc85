digits = {["0"]=0, ["1"]=1, ["2"]=2, ["3"]=3, ["4"]=4, ["5"]=5, ["6"]=6, ["7"]=7,
          ["8"]=8, ["9"]=9, A=10, B=11, C=12, D=13, E=14, F=15}
s = 0 i = 0
for r = 1, 40000 do
  i = i + 1
  x = math.fmod(i * 7919, 1000003)
  h = string.format("%X", math.tointeger(x))
  l = #h
  v = 0
  for j = 1, l do
    c = string.sub(h, j, j)
    d = digits[string.upper(c)] or -1
    v = (v * 16) + d
  end
  s = s + v - x + l
end
print(s)
