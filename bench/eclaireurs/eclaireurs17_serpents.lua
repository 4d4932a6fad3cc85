donnees = {3, 22, 5, 8, 11, 26, 20, 29, 27, 1, 21, 9, 17, 4, 19, 7, 43, 77, 50, 91, 54, 36, 62, 18, 64, 60, 74, 92, 87, 24, 93, 73, 95, 75, 98, 79, 99, 41, 38, 57}
saut = {}
for i = 0, 100 do saut[i] = 0 end
for i = 1, 40, 2 do saut[donnees[i]] = donnees[i + 1] end
pos = {} gain = {[0] = 0, 0, 0, 0}
q = 83
tours = 0
for p = 1, 1800 do
  pos[0] = 0 pos[1] = 0 pos[2] = 0
  tour = 0
  fin = 0
  repeat
    tour = tour + 1
    for j = 0, 2 do
      q = (q * 1103 + 12345) % 32768
      de = 1 + (q // 16) % 6
      x = pos[j] + de
      if x <= 100 then pos[j] = x end
      x = pos[j]
      if saut[x] > 0 then pos[j] = saut[x] end
      if pos[j] == 100 then
        fin = j + 1
        break
      end
    end
  until not (tour < 300 and fin == 0)
  gain[fin] = gain[fin] + 1
  tours = tours + tour
end
s = tours * 10000 + gain[1] * 1000000 + gain[2] * 1000 + gain[3] + gain[0] * 7
print(s)
