pot = {} jeu = {}
q = 2024 s = 0 bat = 0
for partie = 1, 120 do
  for i = 0, 31 do jeu[i] = 7 + i % 8 end
  for i = 31, 1, -1 do
    q = (q * 1103 + 12345) % 32768
    j = (q // 8) % (i + 1)
    jeu[i], jeu[j] = jeu[j], jeu[i]
  end
  m = {[0] = {}, [1] = {}}
  for i = 0, 15 do
    m[0][i] = jeu[2 * i]
    m[1][i] = jeu[2 * i + 1]
  end
  tete = {[0] = 0, 0}
  nb = {[0] = 16, 16}
  plis = 0 fin = 0
  repeat
    np = 0
    while true do
      for j = 0, 1 do
        t = tete[j]
        pot[np] = m[j][t]
        tete[j] = (t + 1) % 64
        nb[j] = nb[j] - 1
        np = np + 1
      end
      a = pot[np - 2] b = pot[np - 1]
      if a ~= b then break end
      bat = bat + 1
      if nb[0] < 2 or nb[1] < 2 then fin = 1 break end
      for j = 0, 1 do
        t = tete[j]
        pot[np + j] = m[j][t]
        tete[j] = (t + 1) % 64
        nb[j] = nb[j] - 1
      end
      np = np + 2
    end
    if fin == 0 then
      w = 0
      if b > a then w = 1 end
      for k = 0, np - 1 do
        t = (tete[w] + nb[w]) % 64
        m[w][t] = pot[k]
        nb[w] = nb[w] + 1
      end
    end
    plis = plis + 1
  until not (fin == 0 and nb[0] > 0 and nb[1] > 0 and plis < 1000)
  s = s + plis + nb[0] * 3
end
s = s * 10000 + bat
print(s)
