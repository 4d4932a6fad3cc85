prix = {[0] = 4.5, 12, 7.25, 30, 2.1, 18.9, 9.99, 55, 1.25, 3.6}
function tarif(a, n) ht = prix[a] * n end
function remise(n)
  nr = nr + 1
  ht = ht * 0.97
  if n < 15 then return end
  ht = ht * 0.97
  if n < 19 then return end
  ht = ht - 5
end
function fraisport(z, m)
  if z == 1 then
    if m >= 50 then return end
    port = 4.9
  elseif z == 2 then
    port = 6.5 + m * 0.02
  else
    port = math.max(12, m * 0.08)
    if z == 4 and m > 100 then return end
    port = port + 3
  end
end
s = 0 nr = 0
q = 113
for i = 1, 90000 do
  q = (q * 1103 + 12345) % 32768
  art = q % 10
  qt = 1 + (q // 10) % 20
  zone = (q // 200) % 4
  tarif(art, qt)
  if qt > 9 then remise(qt) end
  port = 0
  fraisport(zone + 1, ht)
  s = s + ht + port
end
s = s * 100 + nr
print(s)
