u = {[0] = "zero", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze",
  "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"}
dz = {[2] = "vingt", [3] = "trente", [4] = "quarante", [5] = "cinquante", [6] = "soixante"}
function deux(v)
  if v < 20 then return u[v] end
  if v < 70 then
    local d, e = v // 10, v % 10
    if e == 1 then return dz[d] .. " et un" end
    if e > 0 then return dz[d] .. "-" .. u[e] end
    return dz[d]
  end
  if v < 80 then
    if v == 71 then return "soixante et onze" end
    return "soixante-" .. u[v - 60]
  end
  if v == 80 then return "quatre-vingts" end
  return "quatre-vingt-" .. u[v - 80]
end
s = 0
for p = 1, 48 do
  for n = 1, 999 do
    c = n // 100
    r = n % 100
    m = ""
    if c == 1 then m = "cent"
    elseif c > 1 then
      m = u[c] .. " cent"
      if r == 0 then m = m .. "s" end
    end
    if r > 0 then
      if c > 0 then m = m .. " " end
      m = m .. deux(r)
    end
    o = m:byte(1) * 256 + m:byte(2)
    s = s + #m + o % 97
  end
end
print(s)
