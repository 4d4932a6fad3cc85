s = 0 att = 0 echecs = 0
q = 151
for i = 1, 90000 do
  q = (q * 1103 + 12345) % 32768
  taille = 1 + q % 50
  d = 100
  ok = 0
  for a = 1, 6 do
    q = (q * 1103 + 12345) % 32768
    att = att + d
    if q % 100 < 60 - taille then
      ok = 1
      s = s + (6 - a) + taille
      break
    else
      d = math.min(d * 2, 2000)
    end
  end
  if ok == 0 then echecs = echecs + 1 end
end
s = s * 1000000 + att + echecs
print(s)
