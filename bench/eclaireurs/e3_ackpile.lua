st = {} top = 0
s = 0
for r = 1, 150 do
  m = 3 n = 3
  top = top + 1 st[top] = m
  repeat
    m = st[top] top = top - 1
    if m == 0 then n = n + 1
    elseif n == 0 then top = top + 1 st[top] = m - 1 n = 1
    else
      top = top + 1 st[top] = m - 1
      top = top + 1 st[top] = m
      n = n - 1
    end
    c = top
  until not (c > 0)
  s = s + n
end
print(s)
