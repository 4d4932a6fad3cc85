function gcd(a, b) while b ~= 0 do a, b = b, a % b end return a end
function prime(n) if n < 2 then return 0 end for d = 2, math.floor(math.sqrt(n)) do if n % d == 0 then return 0 end end return 1 end
s = 0 i = 0
for it = 1, 80000 do
  i = i + 1
  a = (i * 37) % 1000 + 1
  b = (i * 91) % 777 + 1
  x = a y = b
  repeat r = x % y x = y y = r until y == 0
  c = b % 50 + 1
  s = s + x + gcd(a, b) + (a * c) // gcd(a, c) + prime(a)
end
print(s)
