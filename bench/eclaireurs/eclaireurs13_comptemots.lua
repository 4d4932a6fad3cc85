t = "le chat et le chien dorment sous le toit de la maison et la pluie tombe sur le toit"
t = t .. " " .. t
t = t .. " "
lt = #t
liste = {"le", "la", "et", "toit"}
n0 = 0 n1 = 0 n2 = 0 n3 = 0 s = 0
for z = 1, 5000 do
  p = 1
  repeat
    q = string.find(t, " ", p, true)
    m = string.sub(t, p, q - 1)
    k = -1
    lm = string.lower(m)
    for j = 1, 4 do
      if lm == liste[j] then k = j - 1 break end
    end
    if k == 0 then n0 = n0 + 1 end
    if k == 1 then n1 = n1 + 1 end
    if k == 2 then n2 = n2 + 1 end
    if k == 3 then n3 = n3 + 1 end
    if k == -1 then s = s + (q - p) end
    p = q + 1
  until not (p <= lt)
end
s = s + n0 + n1 * 10 + n2 * 100 + n3 * 1000
print(s)
