debuts = {[0] = "ber", "dal", "mor", "lan", "vic", "sol", "tur"}
fins = {[0] = "in", "aud", "eau", "ier", "ot"}
noms = {[0] = "---"} comptes = {[0] = 0}
n = 1 s = 0 q = 11
for z = 1, 60000 do
  q = (q * 1103 + 12345) % 32768
  a = debuts[q % 7] .. fins[(q // 7) % 5]
  k = -1
  for i = 1, n - 1 do
    if noms[i] == a then k = i break end
  end
  if k < 0 then
    noms[n] = a comptes[n] = 1
    n = n + 1
  else
    c = comptes[k]
    if c >= 3 then
      for i = k, n - 2 do noms[i] = noms[i + 1] comptes[i] = comptes[i + 1] end
      noms[n - 1] = nil comptes[n - 1] = nil
      n = n - 1
      s = s + k * 7
    else
      comptes[k] = c + 1
      s = s + k + c
    end
  end
end
mx = comptes[0]
for i = 1, n - 1 do if comptes[i] > mx then mx = comptes[i] end end
t = noms[0]
for i = 1, n - 1 do t = t .. "|" .. noms[i] end
l = #t
s = s + n * 1000 + mx * 100 + l
print(s)
