words = {[0]="lire", "ecrire", "ranger", "laver", "appeler", "payer", "trier"}
list = {}
c = 0
s = 0 i = 0
for q = 1, 30000 do
  i = i + 1
  w = words[(i * 3) % 7]
  n = tostring(i % 13)
  w = w .. ":" .. n
  c = c + 1
  list[c] = w
  if c > 12 then
    p = 0
    for k = 1, c do
      if string.find(string.lower(list[k]), ":7", 1, true) then p = k break end
    end
    if p ~= 0 then
      r = list[p]
      l = #r
      s = s + p + l
      table.remove(list, p)
    else
      table.remove(list, 1)
    end
    c = c - 1
  end
end
s = s + c
print(s)
