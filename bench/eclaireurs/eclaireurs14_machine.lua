co = {[0] = 8, 5, 3, 1, 3, 8, 1, 3, 2, 1, 2, 7}
ar = {[0] = 0, 0, 0, 3, 0, 0, 7, 0, 0, 11, 0, 0}
st = {}
for i = 0, 15 do st[i] = 0 end
ops = {}
ops[1] = function() sp = sp + 1 st[sp] = ar[pc] end
ops[2] = function() st[sp - 1] = st[sp - 1] + st[sp] sp = sp - 1 end
ops[3] = function() st[sp - 1] = st[sp - 1] * st[sp] sp = sp - 1 end
ops[4] = function() st[sp - 1] = st[sp - 1] - st[sp] sp = sp - 1 end
ops[5] = function() sp = sp + 1 st[sp] = st[sp - 1] end
ops[7] = function() st[sp] = st[sp] % 1000 end
ops[8] = function() sp = sp + 1 st[sp] = x end
s = 0 x = 0
for z = 1, 12000 do
  x = x + 1
  sp = 0
  for p = 0, 11 do
    pc = p
    ops[co[pc]]()
  end
  s = s + st[sp]
end
print(s)
