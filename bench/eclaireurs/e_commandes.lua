s = 0 i = 0
W = {[0]="plus","moins","double","moitie","plus"}
for r = 1, 600000 do
  i = i + 1
  w = string.lower(W[i % 5])
  if w == "plus" then s = s + 7
  elseif w == "moins" then s = s - 3
  elseif w == "double" then s = s * 2
  elseif w == "moitie" then
    local q = s / 2
    if q < 0 then s = math.ceil(q) else s = math.floor(q) end
  end
end
print(s)
