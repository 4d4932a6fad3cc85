words = {[0]="pommes", "poires", "kiwis", "noix"}
s = 0 i = 0
l = ""
last = ""
for r = 1, 180000 do
  i = i + 1
  x = math.fmod(i * 7919, 1000003)
  n = tostring(x)
  n = string.rep(" ", 8) .. n
  n = string.sub(n, -8)
  w = words[i % 4]
  w = w .. string.rep(" ", 10)
  w = string.sub(w, 1, 10)
  l = l .. w .. n .. "|"
  if math.fmod(i, 8) == 0 then
    k = #l
    s = s + k
    l = ""
  end
end
print(s)
