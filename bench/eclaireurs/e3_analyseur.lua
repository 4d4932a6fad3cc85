t = "si total1 >= 100 alors remise = total1 * 5 / 100 sinon remise = 0 fin tant que n < 10 faire n = n + 1 fin"
lt = #t
kw = {[0] = "si", "alors", "sinon", "fin", "tant", "que", "faire"}
function code(p) local b = string.byte(t, p) return b or 0 end
s = 0
for r = 1, 2250 do
  p = 1 nk = 0 nn = 0 nv = 0 no = 0 sv = 0
  repeat
    k = code(p)
    if k == 32 then p = p + 1
    elseif k >= 97 and k <= 122 then
      q = p
      repeat
        q = q + 1
        kk = code(q)
        if kk >= 97 and kk <= 122 then lettre = 1 else lettre = 0 end
        if kk >= 48 and kk <= 57 then chiffre = 1 else chiffre = 0 end
      until not (lettre ~= 0 or chiffre ~= 0)
      m = string.sub(t, p, q - 1)
      w = -1
      for i = 0, 6 do if kw[i] == m then w = i break end end
      if w >= 0 then nk = nk + 1 else nv = nv + 1 end
      p = q
    elseif k >= 48 and k <= 57 then
      v = 0
      repeat
        v = v * 10 + k - 48
        p = p + 1
        k = code(p)
      until not (k >= 48 and k <= 57)
      nn = nn + 1
      sv = sv + v
    else
      no = no + 1
      p = p + 1
    end
  until not (p <= lt)
  s = s + (nk * 1000000) + (nv * 10000) + (nn * 100) + no + sv
end
print(s)
