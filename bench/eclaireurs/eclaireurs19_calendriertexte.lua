DIM = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}
function rogner(t) return (string.gsub(string.gsub(t, "^%s+", ""), "%s+$", "")) end
s = 0
w = 5
an = 2000
for it = 1, 160 do
  for mois = 1, 12 do
    dim = DIM[mois]
    if mois == 2 then
      if an % 400 == 0 then dim = 29
      elseif an % 100 == 0 then dim = 28
      elseif an % 4 == 0 then dim = 29 end
    end
    m = ""
    l = string.rep(" ", w * 3)
    col = w
    for j = 1, dim do
      l = l .. string.sub(tostring(j + 100), -2) .. " "
      col = col + 1
      if col == 7 then
        m = m .. rogner(l) .. "|"
        l = ""
        col = 0
      end
    end
    if col > 0 then m = m .. rogner(l) .. "|" end
    h = 0
    for k = 1, #m do h = (h * 3 + string.byte(m, k)) % 100003 end
    s = s + #m + h
    w = (w + dim) % 7
  end
  an = an + 1
end
print(s)
