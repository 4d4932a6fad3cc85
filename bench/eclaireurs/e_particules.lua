px = {} vx = {}
for i = 1, 50 do px[i] = (i * 37) % 1000 vx[i] = (i * 7) % 13 - 6 end
s = 0
for r = 1, 15000 do
  for i = 1, 50 do
    px[i] = px[i] + vx[i]
    if px[i] < 0 or px[i] > 1000 then vx[i] = -vx[i] end
  end
end
for i = 1, 50 do s = s + px[i] * i end
print(s)
