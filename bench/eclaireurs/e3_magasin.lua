store = {{l0 = {}, l3 = {}}}
words = {[0] = "nord", "sud", "est", "ouest"}
s = 0 i = 0
for it = 1, 18000 do
  i = i + 1
  store[#store + 1] = {l0 = {}, l3 = {}}
  nt = #store
  t = store[nt]
  t.l3 = {""}
  t.l3[1] = 0
  k = 0
  for e = 1, 6 do
    t.l3[#t.l3 + 1] = 0
    t.l3[k + 2] = (i * k + 3) % 17
    k = k + 1
  end
  t.l3[1] = i
  w = words[i % 4]
  t.l0 = {w}
  j = store[1].l0
  for q = 1, #t.l0 do j[#j + 1] = t.l0[q] end
  nw = #j
  if nt > 4 then
    l = store[2].l3
    c = #l
    for e = 1, c do s = s + l[e] end
    table.remove(store, 2)
  end
  if nw > 20 then
    z = j[7]
    s = s + #z
    store[1].l0 = {}
  end
  s = s + nt + nw
end
print(s)
