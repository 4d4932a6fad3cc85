s = 0
pourriels = 0
i = 0
for _ = 1, 80000 do
  taille = (i * 7919) % 5000
  exp = (i * 31) % 17
  if i % 5 == 0 then pj = 1 else pj = 0 end
  liens = (i * 13) % 9
  dossier = 0
  repeat
    if liens > 6 or exp == 13 then
      pourriels = pourriels + 1
      dossier = 9
      break
    end
    if exp < 4 and pj ~= 0 then
      dossier = 1
      if taille > 4000 or liens > 4 then
        dossier = 2
        break
      end
    end
    if taille < 100 then
      dossier = 3
      break
    end
    if exp == 5 or exp == 6 then
      dossier = 4 + taille % 2
      break
    end
    if dossier == 0 then dossier = 7 end
  until true
  prio = 0
  if dossier < 9 then
    prio = taille % 3 + 1
    if exp ~= 0 then prio = prio + pj + liens end
  else
    prio = -1
  end
  s = s + dossier + (dossier * exp) + prio
  i = i + 1
end
s = s + (pourriels * 100000)
print(s)
