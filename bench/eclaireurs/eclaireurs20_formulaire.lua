NOMS = {[0] = " Dupont ", "martin", "X", "Le Goff", "  Bernadette-Marie Dupuis-Leroy", "petit ", " Nguyen"}
MELS = {[0] = "jean.dupont@exemple.fr", "Martin@Poste.FR", "sans-arobase.fr", "a@b", "x.y@z.com"}
CPS = {[0] = "75011", "6900", "13008", "2A004", "69003", "310000"}
AGES = {[0] = "34", "17", "102", "58"}
TELS = {[0] = "06 12 34 56 78", "0478901234", "+33 6 12 34"}
MDPS = {[0] = "motdepasse", "s3cr3tPass", "abc1", "Azerty2024", "password9", "1234567", "longueetsure88", "x"}
PAYS = {[0] = "FR", "BE", "DE", "CH", "fr", "LU", "IT", "be", "ES"}
ADMIS = {FR = 0, BE = 1, CH = 2, LU = 3}
function nombre(t)
  local m = string.match(t, "^%s*[-+]?%d+%.?%d*")
  return m and tonumber(m) or 0
end
s = 0
i = 0
nbons = 0
for it = 1, 12000 do
  err = 0
  nom = string.gsub(string.gsub(NOMS[i % 7], "^%s+", ""), "%s+$", "")
  mel = MELS[i % 5]
  cp = CPS[i % 6]
  age = AGES[i % 4]
  tel = TELS[i % 3]
  mdp = MDPS[i % 8]
  pays = PAYS[i % 9]
  ln = #nom
  if ln < 2 then err = err + 1 end
  if ln > 20 then err = err + 1 end
  code = string.byte(nom, 1)
  if code >= 97 and code <= 122 then err = err + 2 end
  nom = string.upper(string.sub(nom, 1, 1)) .. string.sub(nom, 2)
  a = string.find(mel, "@", 1, true) or 0
  lm = #mel
  b = 0
  if a > 1 then b = string.find(mel, ".", a + 1, true) or 0 end
  if b <= a + 1 then err = err + 4 end
  if b >= lm then err = err + 4 end
  bas = string.lower(mel)
  if bas ~= mel then err = err + 8 end
  lc = #cp
  ncp = nombre(cp)
  if lc ~= 5 then err = err + 16 end
  if ncp < 1000 then err = err + 16 end
  dep = math.floor(ncp / 1000)
  age = nombre(age)
  if age < 18 then err = err + 32 end
  if age > 99 then err = err + 32 end
  tel = string.gsub(tel, " ", "")
  lt = #tel
  if lt ~= 10 then err = err + 64 end
  if string.sub(tel, 1, 1) ~= "0" then err = err + 64 end
  lp = #mdp
  chiffres = 0
  for k = 1, lp do
    code = string.byte(mdp, k)
    if code >= 48 and code <= 57 then chiffres = chiffres + 1 end
  end
  if lp < 8 then err = err + 128 end
  if chiffres == 0 then err = err + 128 end
  np = -1
  for nomp, rang in pairs(ADMIS) do
    if string.upper(pays) == nomp then np = rang end
  end
  if np < 0 then err = err + 256 end
  if err == 0 then nbons = nbons + 1 end
  ln = #nom
  s = s + err + dep + ln + (np * 3) + chiffres
  i = i + 1
end
s = s + (nbons * 1000)
print(s)
