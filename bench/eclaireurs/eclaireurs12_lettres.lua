un = {[0]="zero", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"}
di = {[0]="zero", "dix", "vingt", "trente", "quarante", "cinquante", "soixante", "sept", "quatre-vingt"}
dx = {[0]="dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"}
sp = " "
s = 0 i = 0
for z = 1, 75000 do
  i = i + 1
  n = (i * 7) % 1000
  c = n // 100
  r = n - c * 100
  d = r // 10
  u = r - d * 10
  w = ""
  if c == 1 then
    w = "cent"
  elseif c > 1 then
    w = un[c]
    w = w .. " cent"
  end
  if c ~= 0 and r ~= 0 then w = w .. sp end
  if r == 0 then
    if c == 0 then w = "zero" end
  elseif r < 17 then
    x = un[r]
    w = w .. x
  elseif r < 20 then
    x = un[u]
    w = w .. "dix-" .. x
  elseif d == 7 or d == 9 then
    x = di[d - 1]
    w = w .. x .. "-"
    x = dx[u]
    w = w .. x
  else
    x = di[d]
    w = w .. x
    if u == 1 and d < 8 then
      w = w .. " et un"
    elseif u > 0 then
      x = un[u]
      w = w .. "-" .. x
    end
  end
  l = #w
  o = string.byte(w, 1) * 256 + string.byte(w, 2)
  s = s + l + o
end
print(s)
