vals = {[0]=1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1}
syms = {[0]="M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"}
s = 0 n = 0
for q = 1, 60000 do
  n = n + 1
  x = math.fmod(n * 37, 3999) + 1
  r = ""
  for k = 0, 12 do
    v = vals[k]
    if x >= v then
      c = syms[k]
      repeat
        r = r .. c
        x = x - v
      until not (x >= v)
    end
  end
  l = #r
  s = s + l
end
print(r)
print(s)
