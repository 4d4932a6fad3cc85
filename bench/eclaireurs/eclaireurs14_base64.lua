al = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
s = 0 q = 9
for z = 1, 1600 do
  t = ""
  for e = 1, 24 do
    q = (q * 1103 + 12345) % 32768
    k = 1 + (q // 3) % 64
    t = t .. string.sub(al, k, k)
  end
  o = ""
  p = 1
  for e = 1, 8 do
    b1 = string.byte(t, p) b2 = string.byte(t, p + 1) b3 = string.byte(t, p + 2)
    n = b1 * 65536 + b2 * 256 + b3
    i1 = n // 262144 + 1 i2 = (n // 4096) % 64 + 1 i3 = (n // 64) % 64 + 1 i4 = n % 64 + 1
    o = o .. string.sub(al, i1, i1) .. string.sub(al, i2, i2) .. string.sub(al, i3, i3) .. string.sub(al, i4, i4)
    p = p + 3
  end
  p = 1
  for e = 1, 8 do
    n = 0
    for f = 1, 4 do
      c = string.sub(o, p, p)
      k = string.find(al, c, 1, true)
      n = n * 64 + k - 1
      p = p + 1
    end
    s = s + n // 65536 + (n // 256) % 256 + (n % 256) * 3
  end
  s = s + #o
end
print(s)
