q = 4242 ok = 0 corr = 0 s = 0
for it = 1, 18000 do
  q = (q * 1103 + 12345) % 32768
  dat = (q // 64) % 16
  mot = 0
  if dat % 2 == 1 then mot = mot + 4 end
  if (dat // 2) % 2 == 1 then mot = mot + 16 end
  if (dat // 4) % 2 == 1 then mot = mot + 32 end
  if dat >= 8 then mot = mot + 64 end
  syn = 0 v = mot
  for i = 1, 7 do
    if v % 2 == 1 then syn = syn ~ i end
    v = v // 2
  end
  mot = mot + (syn & 1) + (syn & 2) + (syn & 4) * 2
  e = (q // 8) % 8
  if e > 0 then mot = mot ~ (1 << (e - 1)) end
  syn = 0 v = mot
  for i = 1, 7 do
    if v % 2 == 1 then syn = syn ~ i end
    v = v // 2
  end
  if syn > 0 then
    mot = mot ~ (1 << (syn - 1))
    corr = corr + 1
  end
  lu = (mot // 4) % 2 + ((mot // 16) % 2) * 2 + ((mot // 32) % 2) * 4 + (mot // 64) * 8
  if lu == dat then ok = ok + 1 end
  s = s + lu * e
end
s = ((s * 100000) + ok) * 100000 + corr
print(s)
