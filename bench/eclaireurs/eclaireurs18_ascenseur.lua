appel = {}
for e = 0, 11 do appel[e] = 0 end
q = 9 et = 0 sens = 1 tot = 0 nserv = 0 arrets = 0
function appeler(e)
  appel[e] = appel[e] + 1
end
function choisir()
  cible = -1
  for passe = 1, 2 do
    e = et
    repeat
      if appel[e] > 0 then break end
      e = e + sens
    until not (e >= 0 and e <= 11)
    if e >= 0 and e <= 11 then
      cible = e
      break
    end
    sens = -sens
  end
end
function avancer(c)
  if c < 0 then return end
  if c > et then
    et = et + 1 tot = tot + 1
  elseif c < et then
    et = et - 1 tot = tot + 1
  end
  if appel[et] > 0 then
    nserv = nserv + appel[et]
    arrets = arrets + 1
    appel[et] = 0
  end
end
for it = 1, 30000 do
  q = (q * 1103 + 12345) % 32768
  if (q // 16) % 3 == 0 then appeler((q // 64) % 12) end
  choisir()
  avancer(cible)
end
s = ((((tot * 100000) + nserv) * 10000 + arrets) * 100) + et
print(s)
