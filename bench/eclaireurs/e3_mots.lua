p_ = "Le chat et le chien de la voisine dorment sous le grand arbre du jardin"
lp = #p_
arts = {"le", "la", "les", "du", "de", "un"}
nm = 0 na = 0 lmax = 0 tl = 0
for r = 1, 6000 do
  p = 1
  repeat
    q = string.find(p_, " ", p, true) or 0
    if q == 0 then q = lp + 1 end
    m = string.sub(p_, p, q - 1)
    lm = #m
    nm = nm + 1
    tl = tl + lm
    if lm > lmax then lmax = lm end
    ml = string.lower(m)
    k = -1
    for i = 1, #arts do if arts[i] == ml then k = i - 1 break end end
    if k >= 0 then na = na + 1 end
    p = q + 1
  until not (q <= lp)
end
s = nm * 1000000 + (na * 10000) + tl + lmax
print(s)
