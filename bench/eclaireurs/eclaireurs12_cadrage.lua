fr = {[0]="pomme", "poire", "abricot", "kiwi", "mangue", "raisin", "figue"}
s = 0 i = 0
for z = 1, 80000 do
  i = i + 1
  w = fr[i % 7]
  l = #w
  wd = 12 + i % 9
  g = (wd - l) // 2
  c = string.rep(" ", g) .. w
  c = c .. string.rep(" ", wd - l - g)
  lc = #c
  o = string.byte(c, 1) * 256 + string.byte(c, 2)
  c = string.match(c, "^%s*(.-)%s*$")
  if c == w then eq = 1 else eq = 0 end
  p = ""
  for y = 1, wd - l do p = p .. "." end
  p = p .. w
  lp = #p
  s = s + lc + eq + o + lp
end
print(s)
