code = {2,0, 6,2, 1,0, 6,1, 1,1, 7,22, 1,0, 1,1, 5,0, 7,11, 8,17, 1,1, 1,1, 3,0, 1,2, 4,0, 6,2, 1,1, 2,-1, 4,0, 6,1, 8,4, 9,0}
pg = {} pv = {}
for i = 0, 22 do pg[i] = code[2 * i + 1] pv[i] = code[2 * i + 2] end
pile = {} rg = {}
ops = {
  function(a) pile[sp] = rg[a] sp = sp + 1 end,
  function(a) pile[sp] = a sp = sp + 1 end,
  function(a) sp = sp - 1 pile[sp - 1] = pile[sp - 1] * pile[sp] end,
  function(a) sp = sp - 1 pile[sp - 1] = pile[sp - 1] + pile[sp] end,
  function(a) sp = sp - 1 pile[sp - 1] = pile[sp - 1] % pile[sp] end,
  function(a) sp = sp - 1 rg[a] = pile[sp] end,
  function(a) sp = sp - 1 if pile[sp] == 0 then pc = a end end,
  function(a) pc = a end,
  function(a) end,
}
s = 0
for n = 1, 150 do
  rg[0] = n
  sp = 0
  pc = 0
  repeat
    o = pg[pc]
    pc = pc + 1
    ops[o](pv[pc - 1])
  until o == 9
  s = s + rg[2]
end
print(s)
