s = 0 ex = 0 dc = 0
q = 59
parts = {[0] = 1, 1.5, 2, 2.5, 3}
function fix(x) if x >= 0 then return math.floor(x) else return math.ceil(x) end end
for i = 1, 108000 do
  q = (q * 1103 + 12345) % 32768
  r = 8000 + q * 6
  q = (q * 1103 + 12345) % 32768
  np = parts[q % 5]
  qf = r / np
  imp = 0
  if qf <= 11294 then
    ex = ex + 1
  else
    imp = (math.min(qf, 28797) - 11294) * 0.11
    if qf > 28797 then imp = imp + (math.min(qf, 82341) - 28797) * 0.3 end
    if qf > 82341 then imp = imp + (math.min(qf, 177106) - 82341) * 0.41 end
    if qf > 177106 then imp = imp + (qf - 177106) * 0.45 end
  end
  t = fix(imp * np)
  if t == 0 then
  elseif t < 1929 then
    t = fix(t - (873 - t * 0.4525))
    t = math.max(t, 0)
    dc = dc + 1
  end
  s = s + t
end
s = s * 100 + ex + dc * 10000
print(s)
