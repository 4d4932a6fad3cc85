s = 0 x = 0
for r = 1, 1000000 do
  x = x + 1
  m = x % 12
  if m > 3 then
    s = s + 1
    if m > 8 then
      s = s + 10
      goto fin
    else
      s = s + 100
    end
    s = s + 1000
  else
    s = s - 1
  end
  ::fin::
end
print(s)
