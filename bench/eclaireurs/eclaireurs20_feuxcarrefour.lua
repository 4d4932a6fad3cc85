function changer()
  if ns == "VERT" then
    if duree < 20 then return end
    local n = pieton
    if fileeo > 3 then n = n + 1 end
    if duree >= 45 then n = n + 1 end
    if n == 0 then return end
    ns = "ORANGE"
    duree = 0
    changements = changements + 1
  elseif eo == "VERT" then
    if duree < 20 then return end
    local n = pieton
    if filens > 3 then n = n + 1 end
    if duree >= 45 then n = n + 1 end
    if n == 0 then return end
    eo = "ORANGE"
    duree = 0
    changements = changements + 1
  elseif ns == "ORANGE" then
    if duree < 3 then return end
    ns = "ROUGE"
    duree = 0
    prochain = 1
  elseif eo == "ORANGE" then
    if duree < 3 then return end
    eo = "ROUGE"
    duree = 0
    prochain = 0
  else
    if duree < 1 then return end
    if prochain == 0 then ns = "VERT" end
    if prochain == 1 then eo = "VERT" end
    duree = 0
  end
end
function urgencer()
  if ns == "VERT" then ns = "ORANGE" end
  if eo == "VERT" then eo = "ORANGE" end
  duree = 0
end
s = 0
ns = "VERT"
eo = "ROUGE"
t = 0
duree = 0
filens = 0
fileeo = 0
prochain = 1
changements = 0
repeat
  if (t * 7) % 3 == 0 then filens = filens + 1 end
  if (t * 5) % 4 ~= 1 then fileeo = fileeo + 1 end
  pieton = (t % 37 == 0) and 1 or 0
  urgence = (t % 211 == 100) and 1 or 0
  duree = duree + 1
  nsvert = (ns == "VERT" and eo == "ROUGE") and 1 or 0
  eovert = (eo == "VERT" and ns == "ROUGE") and 1 or 0
  if nsvert == 1 then filens = math.max(0, filens - 2) end
  if eovert == 1 then fileeo = math.max(0, fileeo - 2) end
  if urgence ~= 0 then urgencer() end
  if urgence == 0 then changer() end
  if ns == "ROUGE" and eo == "ROUGE" then etat = "R" else etat = eo end
  le = #etat
  s = s + filens + fileeo + le
  t = t + 1
until not (t < 60000)
s = s + (changements * 10)
print(s)
