-- The renderer's loop for the Mandelbrot set over 800 x 600 at 1000
-- iterations (view -2.5..1.5 x -2..2, colour mode 0), each colour stored
-- in a flat table. Prints the seconds.
local xmin, xmax, ymin, ymax = -2.5, 1.5, -2, 2
local w, h = 800, 600
local dx, dy = (xmax - xmin) / w, (ymax - ymin) / h
local image = {}
local pi, cos, abs, floor = math.pi, math.cos, math.abs, math.floor
local debut = os.clock()
local y, rangee = ymin, 0
while y <= ymax do
  rangee = rangee + 1
  local x, colonne = xmin, 0
  while x <= xmax do
    colonne = colonne + 1
    local zx, zy, n = 0, 0, 0
    while n < 1000 and zx * zx + zy * zy < 4 do
      local t = zx * zx - zy * zy + x
      zy = 2 * zx * zy + y
      zx = t
      n = n + 1
    end
    local r = floor(255 * abs(cos(2 * pi * n / 100)))
    local g = floor(255 * abs(cos(4 * pi * n / 100)))
    local b = floor(255 * abs(cos(pi * n / 100)))
    image[(rangee - 1) * (w + 1) + colonne] = r + 256 * g + 65536 * b
    x = x + dx
  end
  y = y + dy
end
print(string.format("%.6f", os.clock() - debut))
