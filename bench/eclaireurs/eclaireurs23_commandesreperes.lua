cmds = {[0] = "ajout", "retrait", "retrait", "inventaire", "solde", "pause"}
stock = 500
graine = 17
ventes = 0
refus = 0
audits = 0
cumul = 0
for n = 0, 119999 do
  while true do
    graine = ((graine * 1103) + 12345) % 32768
    q = 1 + (graine // 16) % 40
    cmd = cmds[graine % 6]
    if cmd == "ajout" then
      stock = stock + (q * 2)
      break
    elseif cmd == "retrait" then
      if stock < q then
        refus = refus + 1
      else
        stock = stock - q
        ventes = ventes + q
        break
      end
    elseif cmd == "inventaire" then
      cumul = cumul + stock
      break
    elseif cmd == "solde" then
      stock = stock - (stock // 10)
      break
    else
      break
    end
  end
  if n % 250 == 0 and cmd ~= "pause" then
    audits = audits + 1
    cumul = cumul + (stock * 3)
  end
end
s = stock + (ventes * 10) + (refus * 100000) + (audits * 7) + cumul
print(s)
