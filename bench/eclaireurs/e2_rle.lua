p = "aaabccddddeffffffghhhiiiijjkkkkklmmmnnnnnoppqqqqrrrsssstttuuuuuvvwwwxyyyzzzz"
l = #p
for it = 1, 8000 do
  r = ""
  a = string.sub(p, 1, 1)
  n = 1
  for k = 2, l do
    c = string.sub(p, k, k)
    if c == a then n = n + 1
    else r = r .. tostring(n) .. a a = c n = 1 end
  end
  r = r .. tostring(n) .. a
end
print(r)
