noms = {[0] = "dupont", "Dupond", "durand", "martin", "bernard", "thomas", "petit", "robert", "richard", "simon", "laurent", "lefebvre"}
lettres = {"a","e","i","o","u","y","h","w","b","f","p","v","c","g","j","k","q","s","x","z","d","t","l","m","n","r"}
chiffres = {0,0,0,0,0,0,0,0,1,1,1,1,2,2,2,2,2,2,2,2,3,3,4,5,5,6}
rang = {}
for j = 1, #lettres do rang[lettres[j]] = j end
function chiffre(c)
  local p = rang[string.lower(c)]
  if p == nil then return 0 end
  return chiffres[p]
end
s = 0 i = 0
for z = 1, 27000 do
  i = i + 1
  w = noms[(i * 5) % 12]
  lw = #w
  code = string.upper(string.sub(w, 1, 1))
  pv = chiffre(string.sub(w, 1, 1))
  nc = 1
  for j = 2, lw do
    c = string.sub(w, j, j)
    dg = chiffre(c)
    if dg ~= 0 and dg ~= pv then
      code = code .. tostring(dg)
      nc = nc + 1
      if nc == 4 then break end
    end
    pv = dg
  end
  code = string.sub(code .. "000", 1, 4)
  v = tonumber(string.sub(code, 2, 4))
  k = string.byte(code, 1)
  s = s + v + k
end
print(s)
