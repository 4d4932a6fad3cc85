file = {}
att = {0, 0, 0, 0, 0} nb = {0, 0, 0, 0, 0}
arrivees = {[0] = 0, 1, 2, 2}
q = 29 s = 0 tic = 0 urg = 0
for it = 1, 40000 do
  tic = tic + 1
  q = (q * 1103 + 12345) % 32768
  na = arrivees[(q // 1024) % 4]
  for k = 0, 1 do
    if k < na then
      q = (q * 1103 + 12345) % 32768
      g = 1 + (q // 64) % 5
      cle = g * 100000 + tic
      p = 0
      for x = 1, #file do if file[x] > cle then p = x break end end
      if p == 0 then file[#file + 1] = cle else table.insert(file, p, cle) end
    end
  end
  nm = 1
  if tic % 3 == 0 then nm = 2 end
  for k = 1, nm do
    if #file > 0 then
      cle = table.remove(file, 1)
      g = cle // 100000
      att[g] = att[g] + tic - (cle - g * 100000)
      nb[g] = nb[g] + 1
    end
  end
  if tic % 50 == 0 then
    p = 0
    for x = 1, #file do if file[x] > 199999 then p = x break end end
    if p == 0 then p = #file else p = p - 1 end
    urg = urg + p
  end
end
for g = 1, 5 do
  if nb[g] > 0 then s = s + (att[g] * 10 // nb[g]) * g end
end
s = ((s * 10000) + urg) * 1000 + #file
print(s)
