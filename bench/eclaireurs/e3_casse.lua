noms = {[0] = "jean-PIERRE", "marie claire", "LOUIS", "anne-sophie", "paul", "jean-luc", "CLAIRE", "marie-anne"}
s = 0
for r = 1, 9000 do
  k = 0
  for e = 1, 8 do
    o = noms[k]
    m = string.lower(o)
    m = string.gsub(m, "-", " ")
    m = string.upper(string.sub(m, 1, 1)) .. string.sub(m, 2)
    if string.lower(m) == string.lower(o) then eq = 1 else eq = 0 end
    q = string.find(m, " ", 1, true) or 0
    l = #m
    if string.find(string.lower(m), "anne", 1, true) then ca = 1 else ca = 0 end
    s = s + l + (eq * 10) + (q * 100) + ca
    k = k + 1
  end
end
print(s)
