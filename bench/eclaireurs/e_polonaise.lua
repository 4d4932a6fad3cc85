st = {} top = 0
dt = {3, 4, -1, 5, -2, 2, -3, 0, 7, 2, 8, -2, -1, 0, 9, 3, -3, 4, -2, 0}
p = 1
s = 0
for r = 1, 900000 do
  v = dt[p] p = p + 1 if p > 20 then p = 1 end
  if v > 0 then top = top + 1 st[top] = v
  elseif v == 0 then a = st[top] top = top - 1 s = s + a
  else
    b = st[top] top = top - 1
    a = st[top] top = top - 1
    if v == -1 then top = top + 1 st[top] = a + b
    elseif v == -2 then top = top + 1 st[top] = a * b
    else top = top + 1 st[top] = a - b end
  end
end
print(s)
