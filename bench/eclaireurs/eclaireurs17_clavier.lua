touches = {[0] = "a", "e", "i", "o", "u", "s", "t", "r", "n", "l", "<", "/", "m", "p", "<", "d"}
zone = {}
hd = 0 ln = 0 lignes = 0 perdus = 0 s = 0
q = 173
for i = 1, 72000 do
  q = (q * 1103 + 12345) % 32768
  c = touches[(q // 256) % 16]
  if c == "<" then
    if ln > 0 then ln = ln - 1 end
  elseif c == "/" then
    l = ""
    k = hd
    for j = 1, ln do
      l = l .. zone[k]
      k = (k + 1) % 64
    end
    n = #l
    p = l:find("ra", 1, true) or 0
    s = s + n * n + p
    lignes = lignes + 1
    hd = (hd + ln) % 64
    ln = 0
  else
    if ln < 64 then
      k = (hd + ln) % 64
      zone[k] = c
      ln = ln + 1
    else
      perdus = perdus + 1
    end
  end
end
s = s * 100000 + lignes * 100 + perdus
print(s)
