s = 0
for z = 1, 18 do
  for py = 0, 29 do
    ci = py * 2.4 / 30 - 1.2
    for px = 0, 39 do
      cr = px * 3 / 40 - 2
      zr = 0 zi = 0 it = 0
      repeat
        t = zr * zr - zi * zi + cr
        zi = zr * zi * 2 + ci
        zr = t
        it = it + 1
        if zr * zr + zi * zi > 4 then break end
      until not (it < 60)
      s = s + it
    end
  end
end
print(s)
