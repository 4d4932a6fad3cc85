s = 0
q = 5
for i = 1, 24000 do
  q = (q * 1103 + 12345) % 32768
  a = q % 97 + 1
  b = (q // 97) % 13 + 1
  c = (q // 11) % 50
  d = q % 7 + 1
  e = a .. "+" .. b .. "*" .. c .. "-" .. d .. "^2/" .. b
  v = load("return " .. e)()
  s = s + v
end
print(s)
