mots = {[0] = "le", "chat", "dort", "sur", "la", "table", "et", "un", "chien", "aboie", "dans", "jardin"}
s = 0
q = 127
for r = 1, 480 do
  pile = {}
  for i = 1, 200 do
    q = (q * 1103 + 12345) % 32768
    pile[i] = mots[(q // 8) % 12]
  end
  table.sort(pile)
  p = ""
  run = 0 best = 0 dist = 0 h = 0
  for i = 1, 200 do
    w = pile[i]
    if w == p then
      run = run + 1
    else
      dist = dist + 1
      run = 1
      p = w
    end
    if run > best then
      best = run
      b = w
    end
    h = (h * 31 + #w) % 1000003
  end
  s = s + best * 100 + dist + #b + h
end
print(s)
