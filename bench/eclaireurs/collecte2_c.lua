-- the items of the three DATA in turn; a pointer placed on an item goes
-- back to it after the last item of that item's DATA
items = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
premiers = {1, 7, 11}
fins = {6, 10, 15}
s = 0
i = 0
for r = 1, 200000 do
  i = i + 1
  q = premiers[i % 3 + 1] + i % 4
  f = fins[i % 3 + 1]
  a = items[q]
  if q == f then b = a else b = items[q + 1] end
  c = items[premiers[1 + i % 2]]
  s = s + (a * b) + c
end
print(s)
