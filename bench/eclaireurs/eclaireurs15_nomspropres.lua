saisies = {[0] = "  jEAN ", "MARIE", "  paul", "luc   ", "  ANNE  ", "eve"}
liste = {"Jean", "Paul", "Anne", "Sophie"}
s = 0 q = 53
for z = 1, 120000 do
  q = (q * 1103 + 12345) % 32768
  n = saisies[(q // 16) % 6]
  n = string.match(n, "^%s*(.-)%s*$")
  n = string.lower(n)
  n = string.upper(string.sub(n, 1, 1)) .. string.sub(n, 2)
  p = -1
  for j = 1, #liste do
    if string.lower(liste[j]) == string.lower(n) then p = j - 1 break end
  end
  if n == "Marie" then e = 1 else e = 0 end
  l = #n
  s = s + p * 10 + e * 3 + l
end
print(s)
