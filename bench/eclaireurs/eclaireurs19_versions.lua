A = {[0] = "1.10.2", "2.0", "1.9.7", "3.1.4.1", "1.10", "0.9.12", "2.0.0", "10.1", "1.2.3-rc1"}
B = {[0] = "1.9.7", "2.0.0", "1.10.2", "3.1.4", "1.10.0", "0.10", "2", "9.9.9", "1.2.3", "3.1.4.1", "0.9.12"}
function nombre(x) local d = string.match(x, "^%d+") if d then return tonumber(d) end return 0 end
s = 0
i = 0
for it = 1, 30000 do
  a = A[i % 9]
  b = B[(i * 5 + 2) % 11]
  la = #a lb = #b
  pa = 1 pb = 1
  res = 0
  nch = 0
  while true do
    if pa > la and pb > lb then break end
    if pa <= la then
      fa = string.find(a, ".", pa, true) or la + 1
      va = nombre(string.sub(a, pa, fa - 1))
      pa = fa + 1
    else va = 0 end
    if pb <= lb then
      fb = string.find(b, ".", pb, true) or lb + 1
      vb = nombre(string.sub(b, pb, fb - 1))
      pb = fb + 1
    else vb = 0 end
    nch = nch + 1
    if va > vb then res = 1 elseif va < vb then res = -1 end
    if res ~= 0 then break end
  end
  s = s + (res + 2) * nch + (i % 7) * res
  i = i + 1
end
print(s)
