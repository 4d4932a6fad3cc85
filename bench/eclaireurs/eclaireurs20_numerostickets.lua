s = 0
alpha = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
FINS = {[0] = "T-437", "Z-998", "P-120"}
voy = 0
egaux = 0
tour = 0
for it = 1, 3 do
fin = FINS[tour]
lettre = 1
n = 0
repeat
  code = string.sub(alpha, lettre, lettre) .. "-"
  c = string.format("%d", n)
  if n < 100 then code = code .. "0" end
  if n < 10 then code = code .. "0" end
  code = code .. c
  l = string.sub(code, 1, 1)
  voyelles = "AEIOUY"
  pv = string.find(voyelles, l, 1, true) or 0
  if pv > 0 then voy = voy + 1 end
  somme = math.floor(n / 100) + math.floor(n / 10) % 10 + n % 10
  if somme == lettre then egaux = egaux + 1 end
  k = string.byte(code, 1)
  s = s + k + somme
  n = n + 1
  if n == 1000 then
    lettre = lettre + 1
    n = 0
  end
until code == fin
tour = tour + 1
end
s = s + (voy * 7) + (egaux * 11)
print(s)
