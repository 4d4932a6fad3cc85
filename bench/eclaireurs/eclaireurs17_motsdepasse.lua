logins = {[0] = "martin", "lea", "dubois", "omar"}
pieces = {[0] = "soleil", "Azur", "2024", "chat", "MDP", "x9", "Martin", "lune", "Omar7", "_"}
cnt = {[0] = 0, 0, 0, 0, 0}
q = 163
s = 0
for i = 1, 18000 do
  q = (q * 1103 + 12345) % 32768
  lg = logins[q % 4]
  pw = ""
  for j = 1, 2 + (q // 4) % 3 do
    q = (q * 1103 + 12345) % 32768
    pw = pw .. pieces[(q // 16) % 10]
  end
  n = #pw
  if n >= 8 then
    nd = 0 nu = 0
    for p = 1, n do
      k = pw:byte(p)
      if k >= 48 and k <= 57 then nd = nd + 1 end
      if k >= 65 and k <= 90 then nu = nu + 1 end
    end
    if nd == 0 then ra = 2
    elseif nu == 0 then ra = 3
    elseif pw:lower():find(lg:lower(), 1, true) then ra = 4
    else
      ra = 0
      s = s + nd + nu
    end
  else
    ra = 1
  end
  cnt[ra] = cnt[ra] + 1
end
s = s + cnt[0] * 100000000 + cnt[1] * 1000000 + cnt[2] * 10000 + cnt[3] * 100 + cnt[4]
print(s)
