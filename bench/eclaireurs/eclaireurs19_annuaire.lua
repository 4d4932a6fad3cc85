L = {[0] = "  DUPONT; jean ;0612345678;lyon ", "martin;  SOPHIE;0478901234; Saint-Etienne", "LE GALL ;yann;0298765432;brest", "  bernard;Luc  ;0145678901;paris  ", "petit; ANNE;0561234567;toulouse", "GARCIA;pablo ;0491827364;  marseille"}
function rogner(t) return (string.gsub(string.gsub(t, "^%s+", ""), "%s+$", "")) end
s = 0
i = 0
for it = 1, 6000 do
  l = L[i % 6] .. ";"
  r = ""
  p = 1
  nch = 0
  repeat
    f = string.find(l, ";", p, true)
    c = rogner(string.sub(l, p, f - 1))
    nch = nch + 1
    if nch <= 2 then
      c = string.lower(c)
      c = string.upper(string.sub(c, 1, 1)) .. string.sub(c, 2)
      if nch == 2 then r = r .. " " end
      r = r .. c
    elseif nch == 3 then
      t = ""
      for k = 1, 9, 2 do t = t .. string.sub(c, k, k + 1) .. " " end
      r = r .. " - " .. rogner(t)
    else
      r = r .. " - " .. string.upper(c)
    end
    p = f + 1
  until nch >= 4
  h = 0
  for k = 1, #r do h = (h * 7 + string.byte(r, k)) % 99991 end
  s = s + h + #r
  i = i + 1
end
print(s)
