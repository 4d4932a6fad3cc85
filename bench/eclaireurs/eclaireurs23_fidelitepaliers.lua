graine = 89
base = 100
bronze = 0
argent = 0
ors = 0
platine = 0
remise = 0
offres = 0
for _ = 1, 8 do
  for _ = 1, 12500 do
    graine = ((graine * 1103) + 12345) % 32768
    pts = (graine * 3) % 12000
    if base >= pts then
      bronze = bronze + 1
      remise = remise + pts // 100
    elseif base * 5 >= pts then
      argent = argent + 1
      remise = remise + pts // 50
    elseif base * 20 >= pts then
      ors = ors + 1
      remise = remise + pts // 20
    else
      platine = platine + 1
      remise = remise + pts // 10
    end
    code = (graine // 16) % 6
    if pts > 1000 then
      if code == 1 then offres = offres + 10
      elseif code == 3 then offres = offres + 30
      elseif code == 5 then offres = offres + 50
      end
    end
  end
  base = base + 10
end
s = (bronze * 1000000000) + (argent * 1000000) + (ors * 1000) + platine + remise + offres
print(s)
