s = 0
graine = 67
total = 0
erreurs = 0
longues = 0
courtes = 0
pauses = 0
for _ = 1, 1500 do
  for debut = 480, 1080, 30 do
    graine = ((graine * 1103) + 12345) % 32768
    duree = 30 + graine % 3000
    t = string.format("%02d:%02d", duree // 60, duree % 60)
    p = string.find(t, ":", 1, true)
    mm = tonumber(string.sub(t, 1, p - 1))
    ss = tonumber(string.sub(t, -2))
    relu = (mm * 60) + ss
    if relu ~= duree then
      erreurs = erreurs + 1
    elseif mm >= 45 or debut >= 1020 then
      longues = longues + 1
    else
      courtes = courtes + ss % 3
    end
    total = total + relu + debut
    fin = debut
  end
  for h = 1050, 510, -90 do
    pauses = pauses + h % 7
    der = h
  end
  s = s + fin + der
end
s = s + total + (erreurs * 1000000) + (longues * 1000) + courtes + pauses
print(s)
