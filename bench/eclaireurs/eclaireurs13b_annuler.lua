pile = {} np = 0
s = 0 i = 0
doc = ""
mots = {[0] = "le ", "chat ", "dort ", "sur ", "un ", "tapis "}
for z = 1, 120000 do
  i = i + 1
  k = (i * 7) % 10
  if k < 6 then
    np = np + 1 pile[np] = doc
    w = mots[i % 6]
    doc = doc .. w
  elseif k < 9 then
    nt = np
    if nt > 0 then doc = pile[np] pile[np] = nil np = np - 1 end
  else
    pile = {} np = 0
    doc = ""
  end
  l = #doc
  s = s + l
end
print(s)
