words = {[0]="{<>}{}", "<{}<>>", "{<}>", "<<{}>>{}", "}{", "{{<>}<{}>}", "<>>", "{<{<>}>}"}
stack = {}
ok = 0 bad = 0 i = 0
for r = 1, 36000 do
  i = i + 1
  w = words[(i * 7) % 8]
  n = #w
  top = 0
  e = 0
  for j = 1, n do
    c = string.sub(w, j, j)
    o = string.byte(c)
    if o == 123 then top = top + 1 stack[top] = c
    elseif o == 60 then top = top + 1 stack[top] = c
    else
      if top == 0 then e = 1
      else
        t = stack[top] top = top - 1
        p = string.byte(t)
        if p ~= o - 2 then e = 1 end
      end
    end
  end
  if e == 0 and top == 0 then ok = ok + 1 else bad = bad + 1 end
end
s = ok * 7 + bad
print(s)
