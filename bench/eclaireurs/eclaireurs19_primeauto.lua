s = 0
q = 19
nmin = 0
for it = 1, 60000 do
  q = (q * 1103 + 12345) % 32768
  age = 18 + q % 70
  ans = math.min(age - 18, (q // 8) % 50)
  cv = 3 + (q // 64) % 10
  usage = (q // 5) % 3
  sin = (q // 128) % 4
  bonus = 0.5 + ((q // 3) % 30) / 10
  base = 400
  if age < 25 then
    if ans < 2 then
      base = base * 1.8
      if cv > 7 then base = base * 1.3
      elseif cv > 5 then base = base * 1.1
      else base = base * 0.95 end
    elseif ans < 4 then
      base = base * 1.4
      if sin > 0 then base = base * 1.25 end
    else
      base = base * 1.15
    end
  end
  if age >= 25 and age < 70 then
    if usage == 1 then
      base = base * 1.2
      if cv > 9 then base = base * 1.15
      elseif sin > 2 or cv < 4 then base = base * 1.05 end
    elseif usage == 2 or sin > 1 then
      base = base * 1.1
    end
  end
  if age >= 70 then
    base = base * 1.3
    if ans > 40 then base = base * 0.9 end
  end
  prime = base * bonus
  if prime < 250 then prime = 250 nmin = nmin + 1 end
  s = s + prime
end
s = math.floor(s) + nmin
print(s)
