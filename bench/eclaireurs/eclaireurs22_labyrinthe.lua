mur = {}
dist = {}
for x = 0, 29 do mur[x] = {}; dist[x] = {} end
fx = {}
fy = {}
DX = {[0] = 1, 0, -1, 0}
DY = {[0] = 0, 1, 0, -1}
graine = 11
trouves = 0
total = 0
visites = 0
for _ = 1, 30 do
  for x = 0, 29 do
    for y = 0, 29 do
      graine = ((graine * 1103) + 12345) % 32768
      mur[x][y] = (graine % 100 < 28) and 1 or 0
      dist[x][y] = -1
    end
  end
  mur[0][0] = 0
  mur[29][29] = 0
  dist[0][0] = 0
  fx[0] = 0
  fy[0] = 0
  tete = 0
  queue = 1
  trouve = 0
  repeat
    cx = fx[tete]
    cy = fy[tete]
    tete = tete + 1
    dc = dist[cx][cy]
    for k = 0, 3 do
      nx = cx + DX[k]
      ny = cy + DY[k]
      if nx >= 0 and nx <= 29 and ny >= 0 and ny <= 29 then
        if mur[nx][ny] == 0 and dist[nx][ny] < 0 then
          dist[nx][ny] = dc + 1
          fx[queue] = nx
          fy[queue] = ny
          queue = queue + 1
          if nx == 29 and ny == 29 then trouve = 1 end
        end
      end
    end
  until not (tete < queue and trouve == 0)
  if trouve == 1 then trouves = trouves + 1 end
  total = total + dist[29][29]
  visites = visites + queue
end
s = (trouves * 100000) + total + visites
print(s)
