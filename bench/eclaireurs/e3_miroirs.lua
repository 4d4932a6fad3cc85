words = {[0] = "Radar", "kayak", "Bonjour", "ressasser", "Elle", "table", "Laval", "stats"}
mem = {}
s = 0
for it = 1, 2500 do
  k = 0
  for e = 1, 8 do
    m = words[k]
    l = #m
    p = 0
    for q = 1, l do
      mem[p] = string.sub(m, p + 1, p + 1)
      p = p + 1
    end
    r = ""
    for q = 1, l do
      p = p - 1
      r = r .. mem[p]
    end
    if string.lower(r) == string.lower(m) then e1 = 1 else e1 = 0 end
    s = s + (e1 * 100) + l
    r = string.upper(string.sub(r, 1, 3))
    v = string.byte(r, 1) * 256 + string.byte(r, 2)
    s = s + math.fmod(v, 97)
    k = k + 1
  end
end
print(s)
