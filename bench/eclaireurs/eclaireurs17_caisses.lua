fq = {[0] = {}, {}, {}}
fa = {[0] = {}, {}, {}}
hd = {[0] = 0, 0, 0}
ln = {[0] = 0, 0, 0}
q = 71
att = 0 servis = 0 perdus = 0
t = 0
for i = 1, 36000 do
  t = t + 1
  q = (q * 1103 + 12345) % 32768
  if q % 10 < 6 then
    c = 0
    if ln[1] < ln[c] then c = 1 end
    if ln[2] < ln[c] then c = 2 end
    if ln[c] < 32 then
      k = (hd[c] + ln[c]) % 32
      fq[c][k] = t
      fa[c][k] = 1 + (q // 10) % 12
      ln[c] = ln[c] + 1
    else
      perdus = perdus + 1
    end
  end
  for c = 0, 2 do
    if ln[c] > 0 then
      k = hd[c]
      fa[c][k] = fa[c][k] - 1
      if fa[c][k] == 0 then
        att = att + (t - fq[c][k])
        hd[c] = (k + 1) % 32
        ln[c] = ln[c] - 1
        servis = servis + 1
      end
    end
  end
end
s = att * 1000 + servis * 10 + perdus
print(s)
