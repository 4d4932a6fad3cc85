prenoms = {[0] = "jEAN", "mARIE", "lucas", "EMMA", "hugo", "CHLOE"}
nomsf = {[0] = "dupont", "MARTIN", "Bernard", "petit", "DURAND"}
s = 0
q = 7
for i = 1, 120000 do
  q = (q * 1103 + 12345) % 32768
  p = prenoms[q % 6]
  n = nomsf[(q // 6) % 5]
  p = string.lower(p)
  p = string.upper(string.sub(p, 1, 1)) .. string.sub(p, 2)
  n = string.upper(n)
  a = p .. "-" .. n
  l = #a
  c = string.byte(a, 1) * 256 + string.byte(a, 2)
  d = string.byte(n, 1)
  s = s + l + c + d
end
print(s)
