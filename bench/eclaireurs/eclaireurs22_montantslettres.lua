U = {"zero", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"}
D = {"vingt", "trente", "quarante", "cinquante", "soixante"}
function deux(n)
  local d = n // 10
  local u = n % 10
  if n < 20 then return U[n + 1]
  elseif d <= 6 then
    local x = ""
    if u == 1 then x = " et un" elseif u > 1 then x = "-" .. U[u + 1] end
    return D[d - 1] .. x
  elseif d == 7 then
    if u == 1 then return "soixante et onze" end
    return "soixante-" .. U[u + 11]
  elseif d == 8 then
    if u == 0 then return "quatre-vingts" end
    return "quatre-vingt-" .. U[u + 1]
  else
    return "quatre-vingt-" .. U[u + 11]
  end
end
function trois(n)
  local c = n // 100
  local r = n % 100
  local t = ""
  if c == 1 then t = "cent"
  elseif c > 1 then
    t = U[c + 1] .. " cent"
    if r == 0 then t = t .. "s" end
  end
  if r > 0 then
    if c > 0 then t = t .. " " end
    t = t .. deux(r)
  end
  return t
end
longueur = 0
codes = 0
i = 0
for _ = 1, 9000 do
  n = (i * 7919) % 1000000
  if i % 97 == 0 then n = 0 end
  if n == 0 then
    t = "zero"
  else
    m = n // 1000
    rr = n % 1000
    t = ""
    if m == 1 then t = "mille"
    elseif m > 1 then t = trois(m) .. " mille" end
    if rr > 0 then
      if m > 0 then t = t .. " " end
      t = t .. trois(rr)
    end
  end
  t = string.upper(string.sub(t, 1, 1)) .. string.sub(t, 2) .. " euros"
  longueur = longueur + #t
  codes = codes + string.byte(t, 1) * 256 + string.byte(t, 2)
  i = i + 1
end
s = longueur + codes
print(s)
