op = {[0] = 1, 3, 2, 4, 8, 3, 2, 5, 3, 6, 7}
ar = {[0] = 200, 0, 1, 0, 9973, 1, 0, 1, 0, 2, 0}
rg = {[0] = 0, 0, 0, 0, 0, 0, 0, 0}
n = 0 acc = 0
for r = 1, 500 do
  pc = 0
  repeat
    o = op[pc] a = ar[pc]
    pc = pc + 1
    n = n + 1
    if o == 1 then acc = a
    elseif o == 2 then acc = rg[a]
    elseif o == 3 then rg[a] = acc
    elseif o == 4 then acc = acc + rg[a]
    elseif o == 5 then acc = acc - a
    elseif o == 6 then if acc ~= 0 then pc = a end
    elseif o == 8 then acc = math.fmod(acc, a)
    end
  until not (o ~= 7)
end
s = rg[1] * 10000000 + n
print(s)
