key = {} lc = {} rc = {}
tot = 0 h = 0 dup = 0
q = 41
function visite(a, p)
  if a == 0 then return end
  visite(lc[a], p + 1)
  tot = (tot * 7 + key[a] * p) % 1000003
  h = math.max(h, p)
  visite(rc[a], p + 1)
end
for r = 1, 150 do
  q = (q * 1103 + 12345) % 32768
  key[1] = q % 5000 lc[1] = 0 rc[1] = 0
  nn = 1
  for i = 1, 149 do
    q = (q * 1103 + 12345) % 32768
    x = q % 5000
    a = 1
    while true do
      if x == key[a] then
        dup = dup + 1
        break
      elseif x < key[a] then
        if lc[a] == 0 then
          nn = nn + 1
          key[nn] = x lc[nn] = 0 rc[nn] = 0
          lc[a] = nn
          break
        end
        a = lc[a]
      else
        if rc[a] == 0 then
          nn = nn + 1
          key[nn] = x lc[nn] = 0 rc[nn] = 0
          rc[a] = nn
          break
        end
        a = rc[a]
      end
    end
  end
  visite(1, 1)
end
s = tot * 1000 + h * 10 + dup
print(s)
