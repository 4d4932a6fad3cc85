t = {} pg = {} pd = {}
s = 0 x = 1
for r = 1, 90 do
  for i = 0, 399 do
    x = (x * 1103 + 12345) % 32768
    t[i] = x
  end
  sp = 1 pg[1] = 0 pd[1] = 399
  repeat
    g = pg[sp] dr = pd[sp]
    sp = sp - 1
    if g < dr then
      piv = t[(g + dr) // 2]
      a = g b = dr
      repeat
        while t[a] < piv do a = a + 1 end
        while t[b] > piv do b = b - 1 end
        if a <= b then
          w = t[a] t[a] = t[b] t[b] = w
          a = a + 1 b = b - 1
        end
      until not (a <= b)
      sp = sp + 1 pg[sp] = g pd[sp] = b
      sp = sp + 1 pg[sp] = a pd[sp] = dr
    end
  until not (sp > 0)
  for i = 1, 399 do
    if t[i - 1] > t[i] then s = s - 1000000 end
    s = s + (t[i] * math.fmod(i, 7))
  end
end
print(s)
