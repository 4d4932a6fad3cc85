fr = {[0]="poire", "pomme", "prune", "abricot", "avocat", "banane", "cerise", "citron", "datte", "figue", "fraise", "framboise", "goyave", "kiwi", "litchi", "mangue", "melon", "mure", "myrtille", "noix", "orange", "papaye", "peche", "raisin"}
w = {}
s = 0 r = 0
for z = 1, 480 do
  r = r + 1
  k = 0
  for y = 1, 24 do
    w[k] = fr[(k * 7 + r) % 24]
    k = k + 1
  end
  i = 1
  for x = 1, 23 do
    c = w[i]
    lc = #c
    j = i - 1
    repeat
      la = #w[j]
      n = math.min(la, lc)
      q = 0
      p = 1
      for v = 1, n do
        a = string.sub(w[j], p, p)
        ca = string.byte(a)
        b = string.sub(c, p, p)
        cb = string.byte(b)
        if ca ~= cb then
          q = ca - cb
          break
        end
        p = p + 1
      end
      if q == 0 then q = la - lc end
      if q <= 0 then break end
      w[j + 1] = w[j]
      j = j - 1
    until not (j >= 0)
    w[j + 1] = c
    i = i + 1
  end
  k = 0
  for y = 1, 24 do
    o = string.byte(w[k], 1) * 256 + string.byte(w[k], 2)
    s = s + o * (k + 1)
    k = k + 1
  end
end
print(s)
