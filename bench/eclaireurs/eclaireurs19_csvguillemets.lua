L = {[0] = '"Dupont; Jean";12.5;Lyon;"3;4";7', 'Martin;;"Paris";100;"x"', '42;"a;b;c";0.25;"";9', '"Le Gall";Brest;18;"2";"fin"', ';;;1;2', '"Ines";"Aix; centre";3.75;ok;"8"'}
s = 0
nt = 0
j = ""
i = 0
for it = 1, 4000 do
  l = L[i % 6]
  n = #l
  l = l .. ";"
  champ = ""
  dedans = 0
  nc = 0
  for k = 1, n + 1 do
    c = string.sub(l, k, k)
    q = string.byte(c)
    if q == 34 then
      dedans = 1 - dedans
    elseif q == 59 and dedans == 0 then
      nc = nc + 1
      if champ == "" then
        nt = nt + 0
      elseif tonumber(champ) then
        s = s + tonumber(champ)
      else
        nt = nt + 1
      end
      if nc == 1 then j = j .. champ .. "/" end
      champ = ""
    else
      champ = champ .. c
    end
  end
  s = s + nc
  i = i + 1
end
s = s * 1000 + nt + #j
print(s)
