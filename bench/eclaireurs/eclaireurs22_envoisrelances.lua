file = {}
remis = {}
graine = 7
envoyes = 0
abandons = 0
attente = 0
controle = 0
jours = 0
for _ = 1, 10 do
  tete = 0
  queue = 0
  for _ = 1, 3000 do
    file[queue] = queue + 1
    remis[queue] = 0
    queue = queue + 1
  end
  repeat
    k = tete % 4096
    id = file[k]
    fois = remis[k]
    tete = tete + 1
    essais = 0
    ok = 0
    while true do
      graine = ((graine * 1103) + 12345) % 32768
      essais = essais + 1
      attente = attente + (essais * essais * 10)
      if graine % 10 >= 6 then
        ok = 1
        break
      end
      if essais >= 4 then break end
    end
    if ok == 1 then
      envoyes = envoyes + 1
      c = id
      for j = 1, 3 do
        c = ((c * 31) + essais) % 65521
        r = 3 - j
      end
      controle = controle + c + (r * 7)
    elseif fois < 2 then
      k = queue % 4096
      file[k] = id
      remis[k] = fois + 1
      queue = queue + 1
    else
      abandons = abandons + 1
    end
  until queue - tete == 0
  jours = jours + queue
end
s = envoyes + (abandons * 1000) + attente + controle + jours
print(s)
