s = 0 i = 0
for z = 1, 45000 do
  i = i + 1
  v = (i * 7919) % 999983 * (i % 97 + 1)
  x = tostring(v)
  l = #x
  r = ""
  p = l
  while true do
    if p < 4 then break end
    c = string.sub(x, p - 2, p)
    r = "." .. c .. r
    p = p - 3
  end
  c = string.sub(x, 1, p)
  r = c .. r
  lr = #r
  r = string.gsub(r, "%.", "")
  w = tonumber(r)
  s = s + lr + (w == v and 1 or 0)
end
print(s)
