ROLES = {[0] = 7, 56, 448, 3584}
s = 0
refus = 0
vides = 0
u = 0
for _ = 1, 20000 do
  r1 = (u * 37) % 16
  r2 = (u * 11) % 16
  p = 0
  for k = 0, 3 do
    b = 1 << k
    e1 = r1 & b
    e2 = r2 & b
    m = ROLES[k]
    if e1 ~= 0 or e2 ~= 0 then p = p | m end
  end
  susp = (u * 53) % 4096
  p = p & ~susp
  demande = (u * 29) % 4096
  ok = p & demande
  if ok - demande ~= 0 or demande == 0 then
    refus = refus + 1
    if p == 0 then vides = vides + 1 end
  end
  x = p ~ demande
  s = s + x + ok
  u = u + 1
end
s = s + (refus * 100000) + (vides * 7)
print(s)
