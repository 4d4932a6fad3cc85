NOMS = {[0] = "Alice", "Bruno", "*Chloe", "David", "Emma", "*Farid", "Gina", "Hugo", "Ines"}
s = 0
jour = 0
for it = 1, 220 do
  file = ""
  minute = 0
  servis = 0
  attente = 0
  repeat
    nom = NOMS[(minute + jour) % 9]
    if minute < 240 and (minute * 7 + jour) % 3 ~= 0 then
      if string.sub(nom, 1, 1) == "*" then
        file = nom .. ";" .. file
      else
        file = file .. nom .. ";"
      end
    end
    if minute % 2 == 0 then
      if file ~= "" then
        f = string.find(file, ";", 1, true)
        tete = string.sub(file, 1, f - 1)
        file = string.sub(file, f + 1)
        servis = servis + 1
        s = s + #tete
      end
    end
    lf = #file
    attente = attente + lf
    minute = minute + 1
  until not (file ~= "" or minute < 240)
  s = s + servis + minute + math.floor(attente / 100)
  jour = jour + 1
end
print(s)
