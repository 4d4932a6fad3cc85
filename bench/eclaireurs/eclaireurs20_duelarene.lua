s = 0
g = 4242
pv, mana, poison, rage, potions, etourdi = {}, {}, {}, {}, {}, {}
ARMES = {[0] = 6, 9, 4, 12}
duels = 0
for it = 1, 700 do
  for k = 0, 1 do
    pv[k] = 120 + (k * 10)
    mana[k] = 30
    poison[k] = 0
    rage[k] = 0
    potions[k] = 2
    etourdi[k] = 0
  end
  a = duels % 2
  tours = 0
  repeat
    d = 1 - a
    if poison[a] > 0 then
      pv[a] = pv[a] - 3
      poison[a] = poison[a] - 1
    end
    if etourdi[a] > 0 then
      etourdi[a] = 0
    else
      g = ((g * 109) + 853) % 32749
      jet = 1 + g % 20
      degats = ARMES[(tours + a) % 4]
      if jet == 20 then
        degats = degats * 2
        rage[a] = rage[a] + 2
      elseif jet == 1 then
        degats = 0
        rage[a] = rage[a] + 1
      elseif jet + rage[a] < 8 then
        degats = math.floor(degats / 2)
      end
      if rage[a] >= 5 then
        degats = degats + 5
        rage[a] = 0
      end
      g = ((g * 109) + 853) % 32749
      if g % 4 == 0 then degats = math.max(0, degats - 4) end
      if mana[a] >= 10 and tours % 3 == 2 then
        mana[a] = mana[a] - 10
        degats = degats + 7
        if g % 5 == 0 then etourdi[d] = 1 end
      elseif mana[a] >= 5 and tours % 4 == 1 then
        mana[a] = mana[a] - 5
        poison[d] = poison[d] + 3
      end
      pv[d] = pv[d] - degats
      s = s + degats
    end
    if pv[a] < 40 and potions[a] > 0 then
      pv[a] = pv[a] + 35
      potions[a] = potions[a] - 1
    end
    mana[a] = math.min(mana[a] + 2, 30)
    tours = tours + 1
    a = d
  until not (pv[0] > 0 and pv[1] > 0 and tours < 200)
  s = s + tours + (math.max(pv[0], pv[1]) * 3)
  duels = duels + 1
end
print(s)
