s = 0 i = 0
for k = 1, 300000 do
  i = i + 1
  if i % 15 == 0 then r = "FizzBuzz"
  elseif i % 3 == 0 then r = "Fizz"
  elseif i % 5 == 0 then r = "Buzz"
  else r = tostring(i) end
  l = #r
  s = s + l
end
print(s)
