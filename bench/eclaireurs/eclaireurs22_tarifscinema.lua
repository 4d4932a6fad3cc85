recette = 0
points = 0
invit = 0
i = 0
for _ = 1, 75000 do
  age = 4 + (i * 7) % 80
  jour = i % 7
  heure = 10 + (i * 5) % 14
  carte = (i % 6 == 0) and 1 or 0
  relief = (i % 4 == 1)
  if age < 12 then
    tarif = 5
  elseif age < 26 and jour ~= 5 then
    tarif = 7.5
  elseif age >= 65 or carte == 1 then
    tarif = 8
    if jour == 1 then
      tarif = 6
      if heure < 14 then tarif = 5.5 end
    end
  else
    tarif = 11.5
    if heure < 12 then
      tarif = 8
    elseif heure >= 22 then
      tarif = 9
    end
  end
  if relief then tarif = tarif + 2 end
  if carte == 1 then
    if i % 37 ~= 0 then
      points = points + math.floor(tarif)
      if heure < 12 then points = points + 1 end
    end
  end
  if i % 37 == 0 then invit = invit + 1 end
  recette = recette + tarif
  i = i + 1
end
s = recette + (points * 10) + (invit * 1000)
print(s)
